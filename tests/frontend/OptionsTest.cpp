// The options screen reached from the menu: the two volume bars with their limits, the
// live music volume, the reset of the table and of the highest level, H for the table,
// and the volumes kept in "prefvol.raw".
#include "audio/Music.h"
#include "tests/frontend/FrontendFixture.h"

#include <cstring>

#include "audio/KAudioSource.h"
#include "frontend/Menu.h"
#include "frontend/Options.h"

using namespace frontendtest;

namespace {

struct Point { int x, y; };
// Screen points the test clicks: the menu's options button, then the back and reset buttons of the
// options screen.
const Point kOptionsButton{400, 400}, kBack{400, 507}, kReset{550, 378};
const Point kMusicDown{494, 178}, kMusicUp{630, 178}, kEffectsDown{494, 240}, kEffectsUp{630, 240};

// The widths of the two bars drawn this frame: music, effects (-1 when not drawn).
std::pair<int, int> BarWidths() {
    // -1 stays when a bar is not among this frame's draws, so a missing bar fails the comparisons
    // instead of reading as width 0.
    int music = -1, effects = -1;
    for (const auto &r : DrawsOf("progress.bmp")) {
        // Every bar is expected at the same x and drawn blended; the row at y 159 is taken as the
        // music bar and any other row as effects, the width read from the source rect.
        EXPECT_EQ(r.destX, 518);
        EXPECT_TRUE(r.blended);
        (r.destY == 159 ? music : effects) = static_cast<int>(r.x2 - r.x1);
    }
    return {music, effects};
}

class OptionsTest : public FrontendFixture {};

TEST_F(OptionsTest, StepTableHasTheLongerStepsAboveFive) {
    // Steps 1 to 5 add 10 each, step 6 jumps by 14 to 64, then 10 again up to 94 at step 9.
    const int widths[VOLUME_STEPS] = {0, 10, 20, 30, 40, 50, 64, 74, 84, 94};
    for (int i = 0; i < VOLUME_STEPS; i++)
        EXPECT_EQ(volumeBarWidth[i], widths[i]);
    // The extreme ints check that any value outside 0..9 lands on the nearer end without overflow.
    const std::pair<int, int> clamps[] = {{-2147483647 - 1, 0}, {-1, 0}, {0, 0}, {9, 9}, {12, 9}, {2147483647, 9}};
    for (auto [step, clamped] : clamps)
        EXPECT_EQ(Options_ClampStep(step), clamped) << step;
}

TEST_F(OptionsTest, VolumesResetAndTheTableFromTheMenu) {
    writeBytes("prefvol.raw", bigEndian({12, -3}));   // effects 12, music -3: a damaged file
    writeBytes("al.raw", bigEndian({5}));
    InitScores();
    // A score in the table before the reset, so the saved table can show it is gone.
    cTheHigh.SubmitScore("TOP", 500);
    ASSERT_EQ(cTheHigh.SaveHighScores(), 1);

    // Music starts at 0 and effects at 9, so the first two clicks hit the limits and change
    // nothing; then music goes 0, 1, 2 and effects 9 to 8, which gives the bars 20 and 84 read
    // later.
    const std::vector<Point> clicks = {kMusicDown, kEffectsUp, kMusicUp, kMusicUp, kEffectsDown, kReset};
    std::pair<int, int> firstBars{-2, -2}, lastBars{-2, -2};
    int musicHeard = -1, chooserAfter = -1;
    size_t next = 0;
    uint32_t waitUntil = 0, menuAgain = 0;
    const std::vector<Screen> expected = {SCREEN_MENU, SCREEN_OPTIONS, SCREEN_TABLE, SCREEN_OPTIONS, SCREEN_MENU};
    expectPath(expected, 3000);
    openWindow();
    onFlip([&](uint32_t flip) {
        const Screen s = SeenScreen();
        if (hands.busy() || flip < waitUntil)
            return;
        // Each action waits four flips after the last one, and none starts while a click or key
        // press is still in progress.
        waitUntil = flip + 4;
        // The count of screens seen tells the first visit of a screen from the return to it.
        if (s == SCREEN_MENU && screens.size() == 1) {
            hands.click(kOptionsButton.x, kOptionsButton.y);
        } else if (s == SCREEN_OPTIONS && screens.size() == 2) {
            if (firstBars.first == -2)
                firstBars = BarWidths();
            if (next < clicks.size()) {
                hands.click(clicks[next].x, clicks[next].y);
                // Read when the second music-up click is issued, by which time the first has
                // raised music to step 1.
                if (clicks[next].x == kMusicUp.x && clicks[next].y == kMusicUp.y && module)
                    musicHeard = module->volume;
                next++;
            } else {
                // With all clicks done, H opens the table; coming back from it makes the options
                // screen the fourth one seen.
                hands.tapKey(KEY_H);
            }
        } else if (s == SCREEN_OPTIONS && screens.size() == 4) {
            lastBars = BarWidths();
            hands.click(kBack.x, kBack.y);
        } else if (s == SCREEN_MENU && screens.size() == 5) {
            // On the first menu flip after returning, the right arrow is held; at least four flips
            // later it is released and the chosen level read.
            if (!menuAgain) {
                menuAgain = flip;
                Headless::setMouse(440, 320);        // the right arrow, held
                Headless::setMouseButton(true);
            } else {
                Headless::setMouseButton(false);
                chooserAfter = gCurrentlySelectedLevel;
                Headless::requestQuit();
            }
        }
    });
    ASSERT_TRUE(Launch_GameMenu());
    EXPECT_EQ(screens, expected);
    EXPECT_EQ(firstBars, std::make_pair(0, 94)) << "the damaged steps show as 0 and 9";
    EXPECT_EQ(lastBars, std::make_pair(20, 84));
    EXPECT_EQ(musicHeard, 10) << "the music follows the bar while the screen is open";
    // Reset leaves the volumes alone: they match the clicks, and the effects step 8 gives a sample
    // volume of 80.
    EXPECT_EQ(vol_music, 2);
    EXPECT_EQ(vol_sample, 8);
    EXPECT_EQ(gSampleVolume, 80);
    EXPECT_EQ(readBytes("prefvol.raw"), bigEndian({8, 2}));
    // The reset brings the highest level from 5 back to 1.
    EXPECT_EQ(readBytes("al.raw"), bigEndian({1}));
    EXPECT_EQ(chooserAfter, 1) << "after the reset only the first level can be chosen";
    auto table = readBytes("highscores.raw");
    ASSERT_EQ(table.size(), 2340u);
    // The submitted TOP score is gone: the table saved by the reset starts with ORK.
    EXPECT_STREQ(reinterpret_cast<const char *>(&table[0]), "ORK");
    EXPECT_EQ(table[259], 9);
}

TEST_F(OptionsTest, MissingPictureLeavesTheScreenUnshown) {
    openWindow();
    // An empty sprites folder leaves the options screen's picture missing.
    std::filesystem::remove(dir.file("data/sprites"));
    std::filesystem::create_directories(dir.file("data/sprites"));
    vol_music = 4;
    // GoOptions fails before any frame is shown and writes no volumes file, though vol_music was
    // changed.
    EXPECT_FALSE(GoOptions());
    EXPECT_EQ(Headless::flipCount(), 0u);
    EXPECT_FALSE(std::filesystem::exists(dir.file("prefvol.raw")));
}

} // namespace
