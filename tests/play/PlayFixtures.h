// Small fixtures for the level and play tests: balls and bricks put in place, a tiny game
// folder of plain pictures, and reading the draw list. The clean game state, map files
// and pictures come from the shared pieces in tests/support.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/KGraphic.h"
#include "engine/KMiscTools.h"
#include "engine/KRandom.h"
#include "engine/platform/Headless.h"
#include "level/BrickWall.h"
#include "level/Collisions.h"
#include "level/Explosions.h"
#include "level/LevelFile.h"
#include "play/Balls.h"
#include "play/Bonus.h"
#include "play/FrameUpdate.h"
#include "play/Fruit.h"
#include "play/GameLoop.h"
#include "play/Gun.h"
#include "play/Magnet.h"
#include "play/Player.h"
#include "play/Scene.h"
#include "play/Sprites.h"
#include "shell/glue/GameInput.h"
#include "shell/glue/Screen.h"
#include "tests/support/Bmp.h"
#include "tests/support/Draws.h"
#include "tests/support/GameReset.h"
#include "tests/support/LevelMap.h"
#include "tests/support/TempFolder.h"

namespace fixture {

// A moving normal ball in a slot.
inline Ball &PutBall(int slot, float x, float y, float vx, float vy, EballType type = BALL_NORMAL) {
    InitBall(static_cast<short>(slot), x, y, vx, vy, type);
    return allBalls[slot];
}

// A standing brick of the level.
inline Brick &PutBrick(int i, float left, float top, float right, float bottom, int strength = 1) {
    return testsupport::StandBrick(WallOfBricks[i], left, top, right, bottom, strength);
}

using testsupport::DrawsOf;

// A throw-away game folder with just enough pictures for a level: the five brick sheets,
// an island, the beach fallback, the grass, and a zumbo.ini of the given LEVELS lines.
class TempGame {
public:
    TempGame() {
        namespace fs = std::filesystem;
        for (const char *d : {"data/levels/maps", "data/levels/islands", "data/levels/bricks", "data/audio"})
            fs::create_directories(file(d));
        for (int k = 1; k <= 5; k++)
            testsupport::writeBmp(file("data/levels/bricks/planche" + std::to_string(k) + ".bmp"), 64, 32);
        testsupport::writeBmp(file("data/levels/islands/island1.bmp"), 800, 600);
        testsupport::writeBmp(file("data/levels/islands/beach.bmp"), 640, 480);
        testsupport::writeBmp(file("data/levels/islands/herbe.bmp"), 800, 40);
        KMiscTools::setBaseFolder(path().c_str());
    }

    std::string file(const std::string &relative) const { return folder_.file(relative); }
    std::string map(const std::string &name) const { return file("data/levels/maps/" + name); }
    const std::string &path() const { return folder_.path(); }

private:
    testsupport::TempFolder folder_;
};

} // namespace fixture
