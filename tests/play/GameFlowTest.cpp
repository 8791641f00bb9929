// Whole games on the headless backend with the generated data, driven by scripted input
// from the flip and pump hooks: lives, level skips and the last level with "al.raw",
// Escape, pause, a level change that cannot show its island, and the attract run with
// its recorded end state.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "audio/Music.h"
#include "audio/Sound.h"
#include "engine/KIniReader.h"
#include "engine/KInput.h"
#include "engine/KWindow.h"
#include "frontend/Menu.h"
#include "shell/glue/Surfaces.h"
#include "shell/glue/Vuz.h"
#include "play/GameStateFile.h"
#include "play/Sprites.h"
#include "tests/play/PlayFixtures.h"
#include "tests/support/GameFixture.h"
#include "tools/demo/DemoState.h"

namespace {

const int kDoorFlips = 31;

// True when this frame shows the panel doors closed (top half at y 0).
bool DoorsClosedInThisFrame() {
    for (const auto &d : Headless::drawList())
        if (d.picture == "bpanel.bmp" && d.destY == 0 && d.y1 == 0)
            return true;
    return false;
}

int StandingBricks() {
    int n = 0;
    for (const Brick &b : WallOfBricks)
        n += b.visible == 1;
    return n;
}

class GameFlow : public testsupport::GameFixture {
protected:
    bool alRaw(int32_t *level) {
        const std::vector<uint8_t> b = testsupport::readFileBytes(dir.file("al.raw"));
        if (b.size() != 4)
            return false;
        *level = static_cast<int32_t>((uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | b[3]);
        return true;
    }
};

// Launches a held ball, then keeps the bat on the far side from the lowest ball.
void DodgeTheBall() {
    const Ball *lowest = nullptr;
    for (const Ball &b : allBalls)
        if (b.active && (!lowest || b.y > lowest->y))
            lowest = &b;
    Headless::setMouseButton(lowest && lowest->type == BALL_HELD);
    if (lowest && lowest->type != BALL_HELD)
        Headless::setMouse(lowest->x < 478 ? 760 : 170, 300);
}

TEST_F(GameFlow, LostBallsCostLivesAndTheLastOneEndsTheGame) {
    int lives = 3, standing = -1, restarts = 0;
    const int musicStep = vol_music, effects = gSampleVolume;
    uint32_t endFlip = 0, closedFlip = 0;
    ASSERT_TRUE(playGame(false, [&](uint32_t flip) {
        if (gGameIsReallyOver && !endFlip)
            endFlip = flip;
        if (endFlip && !closedFlip && DoorsClosedInThisFrame())
            closedFlip = flip;
        if (playerInfo.lives != lives) {
            EXPECT_EQ(playerInfo.lives, lives - 1);
            lives = playerInfo.lives;
            if (lives > 0) {
                restarts++;
                EXPECT_EQ(allBalls[0].type, BALL_HELD);   // a new ball on the bat
                EXPECT_LE(StandingBricks(), standing);     // the wall is not stood up again
                EXPECT_EQ(curBat, BAT_MEDIUM);
            }
        }
        standing = StandingBricks();
        DodgeTheBall();
    }));
    EXPECT_EQ(playerInfo.lives, 0);
    EXPECT_EQ(restarts, 2);
    EXPECT_TRUE(gGameIsReallyOver);
    EXPECT_EQ(gCurrentLevel, 1);
    EXPECT_EQ(closedFlip - endFlip, 41u);   // the closing doors with the fade
    int32_t level;
    EXPECT_FALSE(alRaw(&level));                     // no new level reached
    EXPECT_EQ(vol_music, musicStep);                 // the fade gives the volumes back
    EXPECT_EQ(gSampleVolume, effects);
}

TEST_F(GameFlow, UpAndF4SkipALevelScoringItsTimeBonus) {
    int32_t firstBonus = -1;
    uint32_t skipFlip = 0, escapeFlip = 0, closedFlip = 0;
    ASSERT_TRUE(playGame(false, [&](uint32_t flip) {
        if (escapeFlip && !closedFlip && DoorsClosedInThisFrame())
            closedFlip = flip;
        if (flip == 2 * kDoorFlips) {   // the doors are open: the next frame skips
            firstBonus = playerInfo.timeBonus;
            Headless::setKey(KEY_UP, true);
            Headless::setKey(KEY_F4, true);
            skipFlip = flip;
        } else if (flip == skipFlip + 1) {
            Headless::setKey(KEY_UP, false);
            Headless::setKey(KEY_F4, false);
        } else if (gCurrentLevel == 2 && flip == skipFlip + 2 * kDoorFlips + 10) {
            Headless::setKey(KEY_ESCAPE, true);
            escapeFlip = flip;
        }
    }));
    EXPECT_EQ(gCurrentLevel, 2);
    EXPECT_EQ(playerInfo.score, firstBonus);
    EXPECT_GT(firstBonus, 0);
    EXPECT_EQ(closedFlip - escapeFlip, 41u);
    int32_t level = 0;
    ASSERT_TRUE(alRaw(&level));
    EXPECT_EQ(level, 2);
}

TEST_F(GameFlow, TimeBonusStartsAtTwiceThePresentBricks) {
    int present = -1, bonus = -1;
    ASSERT_TRUE(playGame(false, [&](uint32_t flip) {
        if (flip == 2 * kDoorFlips) {
            present = 0;
            for (const Brick &b : WallOfBricks)
                present += b.present != 0;
            bonus = playerInfo.timeBonus;
            EXPECT_EQ(playerInfo.lives, 3);
            EXPECT_EQ(playerInfo.score, 0);
            Headless::setKey(KEY_ESCAPE, true);
        }
    }));
    EXPECT_GT(present, 0);
    EXPECT_EQ(bonus, 2 * present);
}

TEST_F(GameFlow, FinishingTheLastLevelEndsTheGameAndRecordsIt) {
    gCurrentlySelectedLevel = gMaxLevel;
    ASSERT_TRUE(playGame(false, [&](uint32_t flip) {
        const bool skip = flip == 2 * kDoorFlips;
        Headless::setKey(KEY_UP, skip);
        Headless::setKey(KEY_F4, skip);
    }));
    EXPECT_EQ(gCurrentLevel, gMaxLevel + 1);
    EXPECT_TRUE(gGameIsReallyOver);
    int32_t level = 0;
    ASSERT_TRUE(alRaw(&level));
    EXPECT_EQ(level, gMaxLevel + 1);
}

TEST_F(GameFlow, AHigherRecordIsNotRewritten) {
    gCurrentlySelectedLevel = 3;
    gAllowLevel = 5;
    ASSERT_TRUE(playGame(false, [&](uint32_t flip) {
        const bool skip = flip == 2 * kDoorFlips;
        Headless::setKey(KEY_UP, skip);
        Headless::setKey(KEY_F4, skip);
        if (flip == 5 * kDoorFlips)
            Headless::setKey(KEY_ESCAPE, true);
    }));
    EXPECT_EQ(gCurrentLevel, 4);
    int32_t level;
    EXPECT_FALSE(alRaw(&level));
}

TEST_F(GameFlow, PauseWaitsForPReleasedPressedAndReleased) {
    int pumps = 0;
    uint32_t pausedAt = 0;
    bool pausing = false;
    Headless::setPumpHook([&] {
        if (!pausing)
            return;
        pumps++;
        if (pumps == 50)
            Headless::setKey(KEY_P, false);
        if (pumps == 100)
            Headless::setKey(KEY_P, true);
        if (pumps == 150)
            Headless::setKey(KEY_P, false);
    });
    ASSERT_TRUE(playGame(false, [&](uint32_t flip) {
        if (flip == 2 * kDoorFlips + 5) {
            Headless::setKey(KEY_P, true);
            pausing = true;
            pausedAt = flip;
        } else if (pausing) {
            EXPECT_EQ(flip, pausedAt + 1);
            EXPECT_GE(pumps, 150);   // the whole pause passed before this frame was shown
            pausing = false;
            Headless::setKey(KEY_ESCAPE, true);
        }
    }));
    EXPECT_GE(pumps, 150);
}

TEST_F(GameFlow, ClosingTheWindowDuringAPauseEndsIt) {
    int pumps = 0;
    bool pausing = false;
    Headless::setPumpHook([&] {
        if (pausing && ++pumps == 20) {
            Headless::requestQuit();
            pausing = false;
        }
    });
    ASSERT_TRUE(playGame(false, [&](uint32_t flip) {
        if (flip == 2 * kDoorFlips + 5) {
            Headless::setKey(KEY_P, true);
            pausing = true;
        }
    }));
    EXPECT_TRUE(KWindow::isQuit());
    EXPECT_EQ(pumps, 20);
}

TEST_F(GameFlow, EscapeInAnAttractRunReturnsAtOnce) {
    uint32_t escapeFlip = 0;
    ASSERT_TRUE(playGame(true, [&](uint32_t flip) {
        if (flip == 2 * kDoorFlips + 100) {
            Headless::setKey(KEY_ESCAPE, true);
            escapeFlip = flip;
        }
    }));
    EXPECT_EQ(Headless::flipCount(), escapeFlip);   // no closing doors
    EXPECT_EQ(surf_LeftPanel, nullptr);
}

// The attract run plays 2125 frames of level 1 by itself, each with its label, and ends
// in the same state every time. The recorded hash changes only when the simulation does.
TEST_F(GameFlow, AttractRunIsReproducible) {
    // Level 1 as the forge writes it, with fruit and bonuses in play (they draw from the
    // generator too); a change to the level or to the simulation shows here.
    const uint64_t kRecordedHash = 0x6772dccf8c493c25ull;
    int labels = 0;
    ASSERT_TRUE(playGame(true, [&](uint32_t) {
        for (const auto &d : Headless::drawList())
            labels += d.picture == "bigplanche.bmp" && d.destX == 606 && d.destY == 539 && d.y1 == 350;
    }));
    EXPECT_EQ(Headless::flipCount(), 2u * kDoorFlips + 2125u);
    EXPECT_EQ(labels, 2125);
    const uint64_t first = Demo_HashGameState();
    std::printf("attract run end state hash: 0x%016llx\n", static_cast<unsigned long long>(first));
    EXPECT_GT(playerInfo.score, 0);   // it plays: bricks break

    TearDown();
    SetUp();
    ASSERT_TRUE(playGame(true, [](uint32_t) {}));
    EXPECT_EQ(Demo_HashGameState(), first);
    EXPECT_EQ(first, kRecordedHash);
}

// An attract run kept between two of its frames, then put back in a fresh game from the
// kept bytes, plays on to the very state the whole run ends in, on the same frame.
TEST_F(GameFlow, AGameKeptMidLevelAndPutBackPlaysOnToTheSameEnd) {
    const uint32_t kKeptAt = 1000;
    static std::vector<uint8_t> kept;
    static uint32_t shown;
    kept.clear();
    shown = 0;
    MainGame_SetFrameShown([] {
        if (++shown == kKeptAt)
            kept = GameStateFile_Write(gGame, KRandom::getState());
    });
    ASSERT_TRUE(playGame(true, [](uint32_t) {}));
    MainGame_SetFrameShown(nullptr);
    const uint64_t whole = Demo_HashGameState();
    ASSERT_FALSE(kept.empty());

    TearDown();
    SetUp();
    GameState game;
    uint32_t random = 0;
    std::string why;
    ASSERT_TRUE(GameStateFile_Read(kept.data(), kept.size(), &game, &random, &why)) << why;
    ASSERT_TRUE(Go_ResumeGame(game, random));
    EXPECT_EQ(Headless::flipCount(), ATTRACT_FRAMES - kKeptAt);   // no doors: straight on
    EXPECT_EQ(Demo_HashGameState(), whole);
    EXPECT_EQ(surf_LeftPanel, nullptr);   // what it loaded is freed as after any game
}

// A level whose island (and the beach in its place) cannot be shown ends the game
// instead of playing on without a background.
TEST_F(GameFlow, ALevelWithoutIslandEndsTheGame) {
    namespace fs = std::filesystem;
    const std::string levels = dir.file("data/levels");
    const std::string source = std::string(ZUMBO_TEST_GAME_DIR) + "/data/levels";
    fs::remove(levels);
    for (const char *sub : {"maps", "islands"}) {
        fs::create_directories(levels + "/" + sub);
        for (const auto &e : fs::directory_iterator(source + "/" + sub))
            if (e.path().filename() != "beach.bmp")
                fs::create_symlink(e.path(), levels + "/" + sub + "/" + e.path().filename().string());
    }
    fs::create_symlink(source + "/bricks", levels + "/bricks");
    {
        std::vector<uint8_t> bytes = testsupport::readFileBytes(source + "/maps/level01.map");
        ASSERT_EQ(bytes.size(), static_cast<size_t>(LEVEL_FILE_SIZE));
        std::snprintf(reinterpret_cast<char *>(bytes.data()) + 12, LEVEL_NAME_SIZE, "nowhere.bmp");
        testsupport::writeFileBytes(levels + "/maps/noisland.map", bytes);
    }
    {
        std::ofstream ini(dir.file("zumbo.ini"), std::ios::trunc);
        ini << "[DATA]\nlevelcount=3\n[LEVELS]\nL1=level01.map\nL2=noisland.map\nL3=level03.map\n";
    }
    ASSERT_TRUE(kini.setIni(Vuz_MakeFilePath("zumbo.ini")));
    gMaxLevel = 3;
    KMiscTools::setMessageBoxHook(nullptr);
    ASSERT_TRUE(playGame(false, [&](uint32_t flip) {
        const bool skip = flip == 2 * kDoorFlips;
        Headless::setKey(KEY_UP, skip);
        Headless::setKey(KEY_F4, skip);
    }));
    EXPECT_EQ(gCurrentLevel, 2);
    EXPECT_TRUE(gGameIsReallyOver);
    bool told = false;
    for (const auto &m : Headless::messages())
        told |= m.first == "Could not load Island";
    EXPECT_TRUE(told);
}

} // namespace
