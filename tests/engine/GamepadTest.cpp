// The gamepad layer with scripted pads: slots, thresholds, the drain rules, buttons by
// usage, the 8-event queue, and KInput's joy* answers.
#include "engine/KGamepad.h"
#include "engine/KInput.h"
#include "engine/platform/Headless.h"

#include <gtest/gtest.h>
#include <cstring>

namespace {

// Each test starts from a Headless reset, so no pads or queued events carry over between tests.
class Pads : public ::testing::Test {
protected:
    void SetUp() override { Headless::reset(); }
    // The pad must be added before KInput::initInput, because the search inside it assigns the
    // slots. The returned device index is what pushPadAxis and pushPadButton take.
    int connect(Headless::PadDevice device = Headless::PadDevice())
    {
        int d = Headless::addPad(device);
        KInput::initInput(nullptr);
        return d;
    }
};

TEST_F(Pads, NoDeviceMeansNoPads)
{
    // With no pad, checkGPButtonN answers -1, which is distinct from the 0 of an unpressed button.
    // checkGPSetup still fills the name with "None Found".
    EXPECT_EQ(initHID(), -1);
    EXPECT_FALSE(KInput::joyEnable(0));
    EXPECT_FALSE(KInput::joyLeft(0));
    EXPECT_FALSE(KInput::joyButtonN(0, 0));
    EXPECT_EQ(checkGPButtonN(0, 0), -1);
    char name[PAD_NAME_LEN];
    EXPECT_FALSE(checkGPSetup(0, name));
    EXPECT_STREQ(name, "None Found");
}

struct ThresholdCase {
    int32_t min, max, low, high;
};

TEST_F(Pads, ThresholdsAreAQuarterOfTheRangeFromTheCentre)
{
    // Degenerate ranges still give thresholds rather than failing: -1..0 puts both at -1, and 0..0
    // puts both at 0.
    const ThresholdCase cases[] = {
        {0, 255, 63, 191},
        {-32768, 32767, -16385, 16383},   // halvings round toward minus infinity
        {-1, 0, -1, -1},
        {0, 0, 0, 0},
    };
    for (const ThresholdCase &c : cases) {
        int32_t low, high;
        Pad_AxisThresholds(c.min, c.max, &low, &high);
        EXPECT_EQ(low, c.low) << c.min << ".." << c.max;
        EXPECT_EQ(high, c.high) << c.min << ".." << c.max;
    }
}

TEST_F(Pads, AxisReadingsOnA0To255Range)
{
    const int d = connect();
    ASSERT_TRUE(KInput::joyEnable(0));
    const struct {
        int32_t value;
        int expected;
    } readings[] = {{192, 1}, {191, 0}, {255, 1}, {127, 0}, {62, -1}, {63, 0}, {0, -1}, {100, 0}};
    for (auto r : readings) {
        Headless::pushPadAxis(d, 0, r.value);
        EXPECT_EQ(checkGPXAxis(0), r.expected) << r.value;
    }
    EXPECT_EQ(xAxisValue[0], 100);
}

// Both pushes wait in the queue for one drain. The 0 sets the left flag and the 255 sets the right
// flag, and neither clears the other. When both are set, left is reported. A centred 128 clears
// both flags, after which 255 alone reads right.
TEST_F(Pads, OppositePushesLeaveBothFlagsAndLeftWins)
{
    const int d = connect();
    ASSERT_TRUE(KInput::joyEnable(0));
    Headless::pushPadAxis(d, 0, 0);
    Headless::pushPadAxis(d, 0, 255);
    EXPECT_EQ(checkGPXAxis(0), -1);
    EXPECT_EQ(xAxisState[0][0], 1);
    EXPECT_EQ(xAxisState[0][1], 1);
    EXPECT_TRUE(KInput::joyLeft(0));
    EXPECT_FALSE(KInput::joyRight(0));
    Headless::pushPadAxis(d, 0, 128);
    EXPECT_EQ(checkGPXAxis(0), 0);
    Headless::pushPadAxis(d, 0, 255);
    EXPECT_TRUE(KInput::joyRight(0));
}

// checkGPXAxis drains the Y axis events too, filling yAxisState and yAxisValue even though
// joyEnable was never called.
TEST_F(Pads, YAxisSetsUpAndDown)
{
    const int d = connect();
    Headless::pushPadAxis(d, 1, 250);
    Headless::pushPadAxis(d, 1, 5);
    checkGPXAxis(0);
    EXPECT_EQ(yAxisState[0][0], 1);
    EXPECT_EQ(yAxisState[0][1], 1);
    EXPECT_EQ(yAxisValue[0], 5);
    EXPECT_EQ(checkGPXAxis(0), 0) << "the Y axis never moves X";
}

// Button index n answers usage n + 1, and only for n below the counted 3 buttons. Usage 5 would be
// index 4, which is past the count, so it reads 0. Indices out of range read 0, not the -1 that
// means no pad.
TEST_F(Pads, ButtonsByUsageOnlyTheFirstCountedIndicesAnswer)
{
    Headless::PadDevice pad;
    pad.buttonUsages = {1, 2, 5};
    const int d = connect(pad);
    EXPECT_EQ(buttonCount[0], 3);
    ASSERT_TRUE(KInput::joyEnable(0));
    for (int usage : {1, 2, 5})
        Headless::pushPadButton(d, usage, true);
    EXPECT_EQ(checkGPButtonN(0, 0), 1);
    EXPECT_EQ(checkGPButtonN(0, 1), 1);
    EXPECT_EQ(checkGPButtonN(0, 2), 0) << "usage 3 was never pressed";
    EXPECT_EQ(checkGPButtonN(0, 4), 0) << "usage 5 is never recognised";
    Headless::pushPadButton(d, 1, false);
    EXPECT_FALSE(KInput::joyButtonN(0, 0));
    EXPECT_EQ(checkGPButtonN(0, 99), 0);
    EXPECT_EQ(checkGPButtonN(0, -1), 0);
}

// Only slots 0 and 1 exist. Disabling a slot stops its axes from steering, while its buttons still
// read.
TEST_F(Pads, EnableAndDisable)
{
    const int d = connect();
    EXPECT_FALSE(KInput::joyEnable(2));
    EXPECT_FALSE(KInput::joyEnable(-1));
    EXPECT_FALSE(KInput::joystick[0]);
    EXPECT_FALSE(KInput::joyEnable(1)) << "only one pad connected";
    ASSERT_TRUE(KInput::joyEnable(0));
    Headless::pushPadAxis(d, 0, 255);
    Headless::pushPadButton(d, 1, true);
    KInput::joyDisable(0);
    EXPECT_FALSE(KInput::joyRight(0)) << "a disabled pad does not steer";
    EXPECT_TRUE(KInput::joyButtonN(0, 0)) << "the button is read even when disabled";
}

// The queue holds eight events. The ninth and tenth pushes before a drain are dropped, so the
// button ends released and the axis centred. The checkGPButtonN call drains the queue and frees
// room.
TEST_F(Pads, EventsBeyondTheEighthAreLost)
{
    const int d = connect();
    ASSERT_TRUE(KInput::joyEnable(0));
    for (int i = 0; i < 8; i++)
        Headless::pushPadButton(d, 2, i % 2 == 0);   // ends released
    Headless::pushPadButton(d, 2, true);               // ninth: lost
    Headless::pushPadAxis(d, 0, 255);                  // tenth: lost
    EXPECT_EQ(checkGPButtonN(0, 1), 0);
    EXPECT_EQ(checkGPXAxis(0), 0);
    Headless::pushPadAxis(d, 0, 255);                  // room again after the drain
    EXPECT_EQ(checkGPXAxis(0), 1);
}

// The mouse is skipped. First takes slot 0, and each later joystick takes slot 1 in turn, so Third
// holds it and Second's events no longer reach it. Third's 34 usages count only as 32.
TEST_F(Pads, MiceNeverTakeASlotAndLaterJoysticksGoToSlotOne)
{
    Headless::PadDevice mouse;
    mouse.joystick = false;
    mouse.name = "Mouse";
    Headless::PadDevice first, second, third;
    first.name = "First";
    second.name = "Second";
    third.name = "Third";
    third.buttonUsages = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
                          24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34};
    Headless::addPad(mouse);
    const int a = Headless::addPad(first);
    const int b = Headless::addPad(second);
    const int c = Headless::addPad(third);
    KInput::initInput(nullptr);
    char name[PAD_NAME_LEN];
    ASSERT_TRUE(checkGPSetup(0, name));
    EXPECT_STREQ(name, "First");
    ASSERT_TRUE(checkGPSetup(1, name));
    EXPECT_STREQ(name, "Third");
    EXPECT_EQ(buttonCount[1], 32) << "counted afresh and only usages 1..32";
    ASSERT_TRUE(KInput::joyEnable(1));
    Headless::pushPadAxis(b, 0, 255);   // the second joystick lost its slot
    EXPECT_EQ(checkGPXAxis(1), 0);
    Headless::pushPadAxis(c, 0, 0);
    EXPECT_EQ(checkGPXAxis(1), -1);
    Headless::pushPadAxis(a, 0, 255);
    EXPECT_EQ(checkGPXAxis(0), 1);
}

// A pad with neither axes nor buttons gets no slot set up, so joyEnable(0) fails.
TEST_F(Pads, APadWithoutAxesOrButtonsIsNotSetUp)
{
    Headless::PadDevice bare;
    bare.hasAxes = false;
    bare.buttonUsages = {};
    connect(bare);
    EXPECT_FALSE(KInput::joyEnable(0));
}

// A second initInput clears the slot: joystick[0] goes false, the flags reset, and the pushed 0
// waiting in the old queue is never read.
TEST_F(Pads, SearchAgainStartsTheSlotClean)
{
    const int d = connect();
    ASSERT_TRUE(KInput::joyEnable(0));
    Headless::pushPadAxis(d, 0, 255);
    EXPECT_EQ(checkGPXAxis(0), 1);
    Headless::pushPadAxis(d, 0, 0);
    KInput::initInput(nullptr);   // the game's start-up searches twice
    EXPECT_FALSE(KInput::joystick[0]);
    ASSERT_TRUE(KInput::joyEnable(0));
    EXPECT_EQ(checkGPXAxis(0), 0) << "flags cleared, the old queue's events gone";
    Headless::pushPadAxis(d, 0, 255);
    EXPECT_EQ(checkGPXAxis(0), 1);
}

} // namespace

namespace {

// Pads plugged in and out while the game runs: the first free slot, under the same rules
// as the search at start-up; an enabled slot counts a pad plugged in later at once.
TEST_F(Pads, PadsPluggedInLaterTakeAFreeSlotAndUnpluggedOnesGiveItBack)
{
    // joyEnable(0) returns false here, yet the pad plugged in below steers slot 0 with no further
    // joyEnable call.
    KInput::initInput(nullptr);
    EXPECT_FALSE(KInput::joyEnable(0));   // nothing yet; the game still wants pad 0
    Headless::PadDevice mouse;
    mouse.joystick = false;
    const int notAPad = Headless::plugPad(mouse);
    EXPECT_FALSE(Pad_SlotInUse(0)) << "a device that is not a joystick takes no slot";

    const int first = Headless::plugPad(Headless::PadDevice());
    EXPECT_TRUE(Pad_SlotInUse(0));
    Headless::pushPadAxis(first, 0, 255);
    EXPECT_TRUE(KInput::joyRight(0));
    // readFrameInput takes a snapshot of the pad state, so padX[0] reads 1 while the pad is pushed
    // right.
    KInput::readFrameInput();
    EXPECT_EQ(KInput::frameInput().padX[0], 1);

    Headless::PadDevice named;
    named.name = "Second Pad";
    const int second = Headless::plugPad(named);
    // Both slots are busy, so the third pad takes none and slot 1 keeps "Second Pad".
    const int third = Headless::plugPad(Headless::PadDevice());
    char name[PAD_NAME_LEN];
    ASSERT_TRUE(checkGPSetup(1, name));
    EXPECT_STREQ(name, "Second Pad") << "a third pad finds no free slot and takes none";

    // Unplugging frees the slot at once: steering stops, checkGPButtonN goes back to -1, and the
    // next frame snapshot reads padX[0] as 0.
    Headless::unplugPad(first);
    EXPECT_FALSE(Pad_SlotInUse(0));
    EXPECT_FALSE(KInput::joyRight(0));
    EXPECT_EQ(checkGPButtonN(0, 0), -1);
    KInput::readFrameInput();
    EXPECT_EQ(KInput::frameInput().padX[0], 0);

    // The freed slot 0 is the first free one, so the new pad lands there. Unplugging devices that
    // never held a slot leaves slot 0 in use.
    const int again = Headless::plugPad(Headless::PadDevice());   // slot 0 is free again
    Headless::pushPadButton(again, 1, true);
    EXPECT_TRUE(KInput::joyButtonN(0, 0));
    Headless::unplugPad(second);
    Headless::unplugPad(notAPad);   // never had a slot: nothing happens
    Headless::unplugPad(third);
    EXPECT_TRUE(Pad_SlotInUse(0));
    EXPECT_FALSE(Pad_SlotInUse(1));
}

} // namespace
