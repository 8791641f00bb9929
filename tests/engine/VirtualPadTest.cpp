// A virtual joystick of SDL's own (no kernel device needed), read through the real sdl
// gamepad layer: found at the search, steers and fires; and its 8-deep event queue is
// kept for what the layer reads, so a right stick, triggers or buttons past the 32nd
// moving many times within one frame do not push out the X axis and the fire button.
#include "engine/KGamepad.h"
#include "engine/KInput.h"
#include "engine/KWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <cctype>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace {

const char PAD_NAME[] = "Virtual Test Pad";
const int AXES = 6;           // both sticks and two triggers
const int BUTTONS = 40;       // more than the layer counts
const Sint16 FULL_LEFT = -32768, FULL_RIGHT = 32767, CENTRE = 0;
const int NOISE_ROUNDS = 12;  // each round moves every noisy element once

class VirtualPad : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
        SDL_VirtualJoystickDesc desc;
        memset(&desc, 0, sizeof(desc));
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = AXES;
        desc.nbuttons = BUTTONS;
        desc.vendor_id = 0x1234;
        desc.product_id = 0x5678;
        desc.name = PAD_NAME;
        device = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(device, 0) << SDL_GetError();
        stick = SDL_JoystickOpen(device);
        ASSERT_NE(stick, nullptr) << SDL_GetError();

        KInput::initInput(nullptr);
        char name[PAD_NAME_LEN];
        ASSERT_TRUE(checkGPSetup(0, name)) << "the virtual joystick was not found";
        EXPECT_STREQ(name, PAD_NAME);
        ASSERT_TRUE(KInput::joyEnable(0));
        // The first read takes the pad at rest (SDL keeps each axis's first report as its
        // resting value, without an event).
        EXPECT_FALSE(KInput::joyLeft(0));
        EXPECT_FALSE(KInput::joyRight(0));
    }
    void TearDown() override
    {
        if (stick)
            SDL_JoystickClose(stick);
        if (device >= 0)
            SDL_JoystickDetachVirtual(device);
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }

    void axis(int a, Sint16 value) { ASSERT_EQ(SDL_JoystickSetVirtualAxis(stick, a, value), 0) << SDL_GetError(); }
    void button(int b, bool down)
    {
        ASSERT_EQ(SDL_JoystickSetVirtualButton(stick, b, down ? SDL_PRESSED : SDL_RELEASED), 0) << SDL_GetError();
    }
    // Joystick events SDL holds for the layer's next read.
    static int pendingPadEvents()
    {
        SDL_PumpEvents();
        return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_JOYAXISMOTION, SDL_JOYBUTTONUP);
    }

    int device = -1;
    SDL_Joystick *stick = nullptr;
};

TEST_F(VirtualPad, IsFoundAndSteers)
{
    axis(0, FULL_RIGHT);
    EXPECT_TRUE(KInput::joyRight(0));
    axis(0, CENTRE);
    EXPECT_FALSE(KInput::joyRight(0));
    axis(0, FULL_LEFT);
    EXPECT_TRUE(KInput::joyLeft(0));
    button(0, true);
    EXPECT_TRUE(KInput::joyButtonN(0, 0));
    button(0, false);
    EXPECT_FALSE(KInput::joyButtonN(0, 0));
    axis(1, FULL_RIGHT);   // the layer follows the Y axis too (down)
    KInput::joyLeft(0);
    EXPECT_EQ(yAxisState[0][1], 1);
    button(31, true);      // the last button the layer counts
    EXPECT_TRUE(KInput::joyButtonN(0, 31));
}

// Elements the layer does not read, moved over and over within one frame.
struct Noise {
    const char *name;
    std::vector<int> axes, buttons;
};

void PrintTo(const Noise &noise, std::ostream *os) { *os << noise.name; }

class VirtualPadNoise : public VirtualPad, public ::testing::WithParamInterface<Noise> {};

TEST_P(VirtualPadNoise, DoesNotCrowdOutSteeringAndFire)
{
    const Noise &noise = GetParam();
    for (int round = 0; round < NOISE_ROUNDS; round++) {
        for (int a : noise.axes)
            axis(a, round % 2 ? FULL_RIGHT : FULL_LEFT);
        for (int b : noise.buttons)
            button(b, round % 2 == 0);
        SDL_PumpEvents();   // as the frame's keyboard and pointer reads do: SDL takes in the device
    }
    axis(0, FULL_LEFT);
    button(0, true);
    ASSERT_GT(pendingPadEvents(), PAD_QUEUE_DEPTH) << "the noise must be more than the queue holds";
    EXPECT_TRUE(KInput::joyLeft(0)) << "the X axis was lost behind the " << noise.name;
    EXPECT_TRUE(KInput::joyButtonN(0, 0)) << "the fire button was lost behind the " << noise.name;
}

INSTANTIATE_TEST_SUITE_P(Elements, VirtualPadNoise,
                         ::testing::Values(Noise{"right stick", {2, 3}, {}}, Noise{"triggers", {4, 5}, {}},
                                           Noise{"buttons past the 32nd", {}, {32, 33, 39}}),
                         [](const ::testing::TestParamInfo<Noise> &info) {
                             std::string name;
                             for (const char *c = info.param.name; *c; c++)
                                 if (isalnum((unsigned char)*c))
                                     name += *c;
                             return name;
                         });

// A pad plugged in after start-up is found by the event pump and steers at once; pulled
// out, it leaves its slot free.
TEST(VirtualPadPlug, PluggedInAfterStartUpSteersAndUnpluggedStops)
{
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    KInput::initInput(nullptr);
    EXPECT_FALSE(KInput::joyEnable(0)) << "no pad at start-up";
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, AXES, BUTTONS, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    SDL_Joystick *stick = SDL_JoystickOpen(device);
    ASSERT_NE(stick, nullptr) << SDL_GetError();
    KWindow::processEvents();
    ASSERT_TRUE(Pad_SlotInUse(0)) << "the pad plugged in did not take slot 0";
    EXPECT_FALSE(KInput::joyRight(0));   // at rest, as SDL first reports it
    SDL_JoystickSetVirtualAxis(stick, 0, FULL_RIGHT);
    EXPECT_TRUE(KInput::joyRight(0));
    SDL_JoystickSetVirtualButton(stick, 0, SDL_PRESSED);
    EXPECT_TRUE(KInput::joyButtonN(0, 0));

    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(device);
    KWindow::processEvents();
    EXPECT_FALSE(Pad_SlotInUse(0));
    EXPECT_FALSE(KInput::joyRight(0));
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

} // namespace
