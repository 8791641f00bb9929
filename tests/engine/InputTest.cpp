// Keyboard and mouse on the headless backend: the key table, live key state, the
// pointer's show/hide counter, warps and window-relative positions.
#include "engine/KInput.h"
#include "engine/KWindow.h"
#include "engine/platform/Headless.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// The key table is indexed by the key enum: each entry's key must equal its index, and each code
// must lie in 0..127.
TEST(KeyTable, OneEntryPerKeyInOrderWithDistinctCodes)
{
    std::set<int> codes;
    for (int i = 0; i < KEY_COUNT; i++) {
        EXPECT_EQ(KeyboardLayout[i].key, i);
        EXPECT_GE(KeyboardLayout[i].keyCode, 0);
        EXPECT_LT(KeyboardLayout[i].keyCode, 128);
        codes.insert(KeyboardLayout[i].keyCode);
    }
    // The set size equals KEY_COUNT only if no two keys share a code.
    EXPECT_EQ(codes.size(), (size_t)KEY_COUNT);
    // These samples pin particular keys to fixed codes, so a reordered or edited table is caught.
    const std::pair<EKeyboardLayout, int> samples[] = {
        {KEY_LEFT, 0x7B}, {KEY_SPACE, 0x31}, {KEY_RETURN, 0x24}, {KEY_F4, 0x76}, {KEY_ESCAPE, 0x35},
        {KEY_A, 0x00},    {KEY_P, 0x23},     {KEY_Q, 0x0C},      {KEY_Z, 0x06},  {KEY_COMMAND, 0x37},
        {KEY_BACKSPACE, 0x33}, {KEY_PAD8, 0x5B}, {KEY_QUOTE, 0x27},
    };
    for (auto &s : samples)
        EXPECT_EQ(KeyboardLayout[s.first].keyCode, s.second) << s.first;
}

TEST(Keys, PressedWhileHeldAcrossFramesAndOnlyThatKey)
{
    // reset clears the backend's keys, mouse, hooks and counters left by earlier tests.
    Headless::reset();
    KWindow window;
    ASSERT_TRUE(KWindow::createGameWindow(800, 600, 16, true, "t"));
    // The key stays down across five flips, so isPressed reports the live state, not a one-frame
    // press event.
    Headless::setKey(KEY_P, true);
    for (int frame = 0; frame < 5; frame++) {
        EXPECT_TRUE(KInput::isPressed(KEY_P));
        KWindow::flipBackBuffer(true);
    }
    // While P is held, every other key must read as up.
    for (int k = 0; k < KEY_COUNT; k++)
        EXPECT_EQ(KInput::isPressed((EKeyboardLayout)k), k == KEY_P) << k;
    Headless::setKey(KEY_P, false);
    EXPECT_FALSE(KInput::isPressed(KEY_P));
    // Index 93 and a negative index must both read as not pressed.
    EXPECT_FALSE(KInput::isPressed((EKeyboardLayout)93));
    EXPECT_FALSE(KInput::isPressed((EKeyboardLayout)-1));
}

TEST(Keys, WaitForKeyRelease)
{
    Headless::reset();
    KInput::waitForKeyRelease(KEY_SPACE);   // up: returns at once
    Headless::setKey(KEY_SPACE, true);
    int waits = 0;
    // The hook runs each time the wait pumps events; releasing on the 20th call means exactly 20
    // pumps are expected.
    Headless::setPumpHook([&] {
        if (++waits == 20)
            Headless::setKey(KEY_SPACE, false);
    });
    KInput::waitForKeyRelease(KEY_SPACE);
    EXPECT_EQ(waits, 20);
}

TEST(Pointer, CounterEndsAtZeroOrMinusOneAndBalancesTheSystem)
{
    Headless::reset();
    // initInput starts the counter at 0 (shown).
    KInput::initInput(nullptr);
    EXPECT_EQ(KInput::_cursorVis, 0);
    KInput::hidePointer();
    KInput::hidePointer();
    // Two hides stop the counter at -1, and the system is hidden only once (depth 1), not once per
    // call.
    EXPECT_EQ(KInput::_cursorVis, -1);
    EXPECT_EQ(Headless::cursorHideDepth(), 1);
    KInput::showPointer();
    EXPECT_EQ(KInput::_cursorVis, 0);
    EXPECT_EQ(Headless::cursorHideDepth(), 0);
    // Extra shows never raise the counter above 0 or unhide the system twice.
    KInput::showPointer();
    KInput::showPointer();
    EXPECT_EQ(KInput::_cursorVis, 0);
    EXPECT_EQ(Headless::cursorHideDepth(), 0);
    // Input started again while hidden (the game's start-up does it after hiding): the
    // counter starts at shown and so does the system, and one show after the next hide
    // shows the pointer again.
    KInput::hidePointer();
    // Starting input again while hidden resets both the counter and the system's hide depth to
    // shown.
    KInput::initInput(nullptr);
    EXPECT_EQ(KInput::_cursorVis, 0);
    EXPECT_EQ(Headless::cursorHideDepth(), 0);
    KInput::hidePointer();
    KInput::showPointer();
    EXPECT_EQ(Headless::cursorHideDepth(), 0);
}

TEST(Pointer, ShownAgainWhenTheWindowGoes)
{
    Headless::reset();
    {
        // When the window goes out of scope, the hidden pointer is shown again and the counter
        // goes back to 0.
        KWindow window;
        ASSERT_TRUE(KWindow::createGameWindow(800, 600, 16, true, "t"));
        KInput::hidePointer();
    }
    EXPECT_EQ(KInput::_cursorVis, 0);
    EXPECT_EQ(Headless::cursorHideDepth(), 0);
}

TEST(Mouse, PositionButtonAndWarp)
{
    Headless::reset();
    // Positions outside the 800 x 600 area are passed through as they are, without clamping.
    Headless::setMouse(-10, 650);
    EXPECT_EQ(KInput::getMouseX(), -10);
    EXPECT_EQ(KInput::getMouseY(), 650);
    EXPECT_FALSE(KInput::getLeftButtonState());
    Headless::setMouseButton(true);
    EXPECT_TRUE(KInput::getLeftButtonState());
    // A warp must read back the exact coordinates it was given.
    KInput::mousePointerTo(400, 300);
    EXPECT_EQ(KInput::getMouseX(), 400);
    EXPECT_EQ(KInput::getMouseY(), 300);
}

} // namespace
