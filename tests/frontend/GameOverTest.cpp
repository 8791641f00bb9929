// The game-over screen (its flickering lettering, the hum, the click or the time that
// ends it) and the end screen, alone and at the end of played games.
#include <cstring>

#include "audio/KAudioSource.h"
#include "audio/Music.h"
#include "engine/KRandom.h"
#include "frontend/GameOver.h"
#include "frontend/Menu.h"
#include "play/GameLoop.h"
#include "play/Player.h"
#include "tests/frontend/FrontendFixture.h"

using namespace frontendtest;

namespace {

// Flips that pass before the screen's own frames begin. The tests only record flips past this
// count, and a run with no click is expected to flip exactly this many times plus GAMEOVER_FRAMES.
const int kDoorFrames = 41;

// The variant drawn this frame (1..6), 0 for none; more than one fails.
int VariantDrawn() {
    // Tries every variant picture go1.bmp to goN.bmp. Each draw must land at (223, 288). If a
    // second variant draws in the same frame, the check fails, because drawn is already non-zero
    // by then. The result stays 0 when no variant was drawn.
    int drawn = 0;
    for (int v = 1; v <= GAMEOVER_VARIANTS; v++) {
        const auto draws = DrawsOf("go" + std::to_string(v) + ".bmp");
        for (const auto &r : draws) {
            EXPECT_EQ(r.destX, 223);
            EXPECT_EQ(r.destY, 288);
            EXPECT_EQ(drawn, 0) << "one variant a frame";
            drawn = v;
        }
    }
    return drawn;
}

// module is null when no music plays, and that counts as no match. strstr finds the file name
// anywhere in module->name, so any folder part before it does not matter.
bool MusicIs(const char *file) { return module && std::strstr(module->name, file); }

class GameOverTest : public FrontendFixture {
protected:
    void SetUp() override {
        FrontendFixture::SetUp();
        openWindow();
    }
};

TEST_F(GameOverTest, WithoutAClickTheScreenFlickersForItsWholeTime) {
    // The sound engine is started so that the hum sample exists to be checked. The ASSERT stops
    // the test if the sample failed to load.
    Sound_InitEngine();
    ASSERT_NE(Snd_BallInMagnet, nullptr);
    // With effects at 10, the expected hum is half of min(20, 10), which is 5.
    gSampleVolume = 10;
    std::vector<int> variants;
    std::set<int> humVolumes;
    // Only frames past the opening flips are recorded, so variants ends up with one entry for each
    // frame of the screen.
    onFlip([&](uint32_t flip) {
        if (flip > static_cast<uint32_t>(kDoorFrames)) {
            variants.push_back(VariantDrawn());
            humVolumes.insert(Snd_BallInMagnet->volume);
        }
    });
    ASSERT_TRUE(GameOv_LoadGfx());
    EXPECT_TRUE(GameOv_Do());
    // Read after GameOv_Do returns but before the engine is freed. The screen is expected to leave
    // the hum at 0.
    const int humAfter = Snd_BallInMagnet->volume;
    const bool gameOverTune = MusicIs("gov.ogg");
    Sound_FreeEngine();
    EXPECT_EQ(Headless::flipCount(), static_cast<uint32_t>(kDoorFrames + GAMEOVER_FRAMES));
    ASSERT_EQ(variants.size(), static_cast<size_t>(GAMEOVER_FRAMES));
    // The first variant must hold for ten frames before any flicker starts.
    for (int i = 0; i < 10; i++)
        EXPECT_EQ(variants[i], 1) << "the first variant holds ten frames";
    EXPECT_EQ(std::set<int>(variants.begin(), variants.end()), (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(humVolumes, std::set<int>{5}) << "the hum at half of min(20, effects volume)";
    EXPECT_EQ(humAfter, 0);
    EXPECT_TRUE(gameOverTune);
    // GameOv_Do is expected to free the screen's pictures itself. A second GameOv_FreeGfx then
    // still returns true.
    EXPECT_EQ(surf_gameof, nullptr);
    EXPECT_TRUE(GameOv_FreeGfx()) << "freeing again does nothing";
}

TEST_F(GameOverTest, HeldButtonWaitsAndALaterClickEndsAfterItsFrame) {
    // The button is down when the screen starts, as if it were still held from the game. A held
    // button is not a click, so the screen keeps running.
    Headless::setMouseButton(true);   // held from the game into the screen
    int releasePumps = 0;
    // This hook replaces the fixture's hook, so it keeps calling hands.onPump to let the scripted
    // click play out. The button is let go after 200 pumps past the opening flips.
    Headless::setPumpHook([&] {
        hands.onPump();
        if (Headless::flipCount() >= static_cast<uint32_t>(kDoorFrames) && ++releasePumps == 200)
            Headless::setMouseButton(false);
    });
    const uint32_t clickFlip = kDoorFrames + 20;
    onFlip([&](uint32_t flip) {
        if (flip == clickFlip)
            hands.click(300, 300);
    });
    ASSERT_TRUE(GameOv_LoadGfx());
    GameOv_Do();
    // The click comes at flip 61, and the count is 62. So the frame that saw the click is drawn,
    // and then the screen returns.
    EXPECT_EQ(Headless::flipCount(), clickFlip + 1) << "the frame that saw the click is the last";
}

TEST_F(GameOverTest, MissingVariantSkipsTheScreen) {
    // data/go is rebuilt so it holds only gameover.bmp, linked from the real game folder. None of
    // the variant pictures can load.
    std::filesystem::remove(dir.file("data/go"));
    std::filesystem::create_directories(dir.file("data/go"));
    std::filesystem::create_symlink(std::string(ZUMBO_TEST_GAME_DIR) + "/data/go/gameover.bmp",
                                    dir.file("data/go/gameover.bmp"));
    EXPECT_FALSE(GameOv_LoadGfx());
    // A failed load keeps whatever it did load. Only GameOv_FreeGfx clears it.
    EXPECT_NE(surf_gameof, nullptr) << "what loaded waits for the free";
    GameOv_FreeGfx();
    EXPECT_EQ(surf_gameof, nullptr);
}

// end.jpg must be drawn on every frame. The click at flip 30 makes that the last flip.
TEST_F(GameOverTest, EndPictureShowsUntilAClick) {
    onFlip([&](uint32_t flip) {
        EXPECT_TRUE(Drew("end.jpg"));
        if (flip == 30)
            hands.click(400, 300);
    });
    EXPECT_TRUE(MainGame_ShowEnd());
    EXPECT_EQ(Headless::flipCount(), 30u);
    EXPECT_TRUE(MusicIs("monkey4.ogg"));
}

TEST_F(GameOverTest, MissingEndPictureStillStartsItsTune) {
    // Emptying data/general removes the end picture. ShowEnd then fails without a single flip, but
    // the end tune is still expected to play.
    std::filesystem::remove(dir.file("data/general"));
    std::filesystem::create_directories(dir.file("data/general"));
    EXPECT_FALSE(MainGame_ShowEnd());
    EXPECT_EQ(Headless::flipCount(), 0u);
    EXPECT_TRUE(MusicIs("monkey4.ogg"));
}

class GameEndFlowTest : public FrontendFixture {
protected:
    void SetUp() override {
        FrontendFixture::SetUp();
        // showScoresNext is a global. Clearing it before the window opens means each run starts
        // the idle menu the same way, whatever an earlier test left in it.
        showScoresNext = false;
        openWindow();
    }
};

TEST_F(GameEndFlowTest, ScoreOutsideTheTableEndsOnTheGameOverScreen) {
    uint32_t gameStart = 0, overStart = 0;
    bool menuTuneAfter = false;
    const std::vector<Screen> expected = {SCREEN_MENU, SCREEN_GAME, SCREEN_GAMEOVER, SCREEN_MENU};
    expectPath(expected, 2000);
    onFlip([&](uint32_t flip) {
        const Screen s = SeenScreen();
        // Play is clicked only on the first menu visit, which is why screens.size() must be 1. The
        // click also waits until earlier scripted input has finished and the menu has had three
        // flips.
        if (s == SCREEN_MENU && screens.size() == 1 && !hands.busy() && flip > 3)
            hands.click(400, 225);
        if (s == SCREEN_GAME && !gameStart)
            gameStart = flip;
        if (gameStart && flip == gameStart + 40)
            hands.tapKey(KEY_ESCAPE);   // score 0
        if (s == SCREEN_GAMEOVER && !overStart)
            overStart = flip;
        // The click comes 60 flips into the game-over screen and ends it.
        if (overStart && flip == overStart + 60)
            hands.click(400, 300);
        // This is the second menu visit, after the game. The menu tune is checked there and the
        // run is closed.
        if (s == SCREEN_MENU && screens.size() > 1) {
            menuTuneAfter = MusicIs("monkey2.ogg");
            Headless::requestQuit();
        }
    });
    ASSERT_TRUE(Launch_GameMenu());
    EXPECT_EQ(screens, expected);
    EXPECT_EQ(playerInfo.score, 0);
    // A score of 0 is below WUN's 1, which is the last line, so the table must not change.
    EXPECT_STREQ(cTheHigh.GetEntry(8)->name, "WUN");
    EXPECT_TRUE(menuTuneAfter);
}

TEST_F(GameEndFlowTest, LastLevelShowsTheEndPictureThenTheNameEntry) {
    // al.raw is written with the level count as a big-endian int32. This lets the chooser step up
    // to the last level.
    const int32_t last = static_cast<int32_t>(Vuz_GetIniValue("levelcount"));
    writeBytes("al.raw", bigEndian({last}));
    uint32_t skipFlip = 0, entryFlip = 0;
    bool endTune = false;
    const std::vector<Screen> expected = {SCREEN_MENU, SCREEN_GAME, SCREEN_END, SCREEN_GAME, SCREEN_TABLE, SCREEN_MENU};
    expectPath(expected, 2000);
    onFlip([&](uint32_t flip) {
        const Screen s = SeenScreen();
        // On the first menu visit, the right arrow is held until the chosen level reaches the last
        // one. Play is clicked after that.
        if (s == SCREEN_MENU && screens.size() == 1) {
            if (gCurrentlySelectedLevel < last) {
                Headless::setMouse(440, 320);    // the right arrow, held
                Headless::setMouseButton(true);
            } else if (!hands.busy()) {
                hands.click(400, 225);
            }
        }
        // Up and F4 held once the last level plays, until the end picture shows.
        if (s == SCREEN_GAME && !skipFlip && gCurrentLevel == last && flip > 100) {
            skipFlip = flip;
            Headless::setKey(KEY_UP, true);
            Headless::setKey(KEY_F4, true);
        }
        // The keys are let go as soon as the end picture is up, so they do not carry into the
        // screens that follow.
        if (s == SCREEN_END) {
            Headless::setKey(KEY_UP, false);
            Headless::setKey(KEY_F4, false);
        }
        // The tune is checked on the first end-screen frame, and the click on that frame closes
        // the screen.
        if (s == SCREEN_END && !endTune) {
            endTune = MusicIs("monkey4.ogg");
            hands.click(400, 300);
        }
        if (s == SCREEN_TABLE && !entryFlip)
            entryFlip = flip;
        // Return is tapped 40 flips into the table, once its opening frames have passed, to
        // confirm the name.
        if (entryFlip && flip == entryFlip + 40)
            hands.tapKey(KEY_RETURN);
        if (s == SCREEN_MENU && screens.size() > 1)
            Headless::requestQuit();
    });
    ASSERT_TRUE(Launch_GameMenu());
    EXPECT_EQ(screens, expected) << "the end picture, the doors close on the last level, then the table";
    EXPECT_TRUE(endTune);
    // Finishing the last level writes last + 1 as the highest level reached.
    EXPECT_EQ(readBytes("al.raw"), bigEndian({last + 1}));
    // The score beat ORK's built-in 9, so it took the top line.
    EXPECT_GT(cTheHigh.GetEntry(0)->score, 9);
}

} // namespace
