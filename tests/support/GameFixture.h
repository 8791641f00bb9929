// A whole game for the headless tests: a throw-away game folder over the generated data,
// the engine and the game's tables reset, the INI and its level count, the sprite
// collection; on request the game's pictures and a level as a game loads them, and a game
// played to its end with a look at every frame. After each test the game's own teardown
// frees what was loaded.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "audio/Music.h"
#include "engine/KIniReader.h"
#include "engine/KInput.h"
#include "engine/KWindow.h"
#include "frontend/Menu.h"
#include "level/BrickWall.h"
#include "level/LevelFile.h"
#include "play/GameLoop.h"
#include "play/Scene.h"
#include "play/Sprites.h"
#include "shell/glue/Vuz.h"
#include "tests/support/GameDir.h"
#include "tests/support/GameReset.h"

namespace testsupport {

class GameFixture : public ::testing::Test {
protected:
    // A runaway game or screen still ends after this many flips.
    static constexpr uint32_t kRunawayFlips = 400000;
    // Flips a finished game is given to close its doors before the window closes.
    static constexpr uint32_t kClosingFlips = 41;

    void SetUp() override {
        ResetGame();
        KMiscTools::setBaseFolder(dir.path().c_str());
        ASSERT_TRUE(kini.setIni(Vuz_MakeFilePath("zumbo.ini"))) << "build the data target first";
        gMaxLevel = Vuz_GetIniValue("levelcount");
        gAllowLevel = 1;
        gCurrentlySelectedLevel = 1;
        ASSERT_TRUE(Sprites_Load());
        Headless::setQuitAfterFlips(kRunawayFlips);
    }
    void TearDown() override {
        Headless::setFlipHook(nullptr);
        Headless::setPumpHook(nullptr);
        MainGame_FreeGame();
        FreeMusic();
        Sprites_Free();
        KWindow::_quit = false;
        KMiscTools::setMessageBoxHook(nullptr);
    }

    // The game's own pictures, as a game loads them before its first level.
    static bool loadGamePictures() { return MainGame_LoadGraphics() && MainGame_LoadMonkeys(); }
    // A level as a game starts it behind the doors: its map, island and bricks, the wall
    // standing, the balls and counters at the start.
    static bool startLevel(long level) {
        if (!Level_LoadLevelFromIndex(level) || !Level_LoadIslands(0))
            return false;
        Level_InitBrickWall(0);
        MainGame_StartLevel(true);
        return true;
    }
    // Plays a game; look sees each flipped frame (then its draws are dropped). Once the
    // game is over and its doors have closed, the window closes, so that the screens
    // after a game end at once.
    bool playGame(bool attract, const std::function<void(uint32_t)> &look) {
        uint32_t endFlip = 0;
        Headless::setFlipHook([look, endFlip](uint32_t flip) mutable {
            look(flip);
            Headless::clearDrawList();
            if (!endFlip && (gGameIsReallyOver || KInput::isPressed(KEY_ESCAPE)))
                endFlip = flip;
            if (endFlip && flip >= endFlip + kClosingFlips)
                KWindow::_quit = true;
        });
        return Go_MainGame(attract);
    }

    GameDir dir;
};

} // namespace testsupport
