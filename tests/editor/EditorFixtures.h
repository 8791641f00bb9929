// Small fixtures for the editor's tests: bricks and levels made in code, the shipped
// sources, and the game folder's forged maps.
#pragma once
#include "tools/editor/EditorDoc.h"
#include "tools/forge/common/BrickDesigns.h"
#include "tools/levelkit/LevelSetFiles.h"

#include <string>
#include <vector>

namespace editortest {

inline forge::PlacedBrick brick(const char *design, int left, int top, int strength = 1, int bonus = -1) {
    forge::PlacedBrick b;
    b.design = forge::designByName(design);
    b.left = left;
    b.top = top;
    b.strength = strength;
    b.bonus = bonus;
    return b;
}

// A sound level: a row of three planks, one with a gun, over a stone.
inline forge::LevelPlan soundLevel() {
    forge::LevelPlan plan;
    plan.source = "test.lvl";
    plan.island = "island2.bmp";
    plan.music = "tune3.ogg";
    plan.gravity = 0.02f;
    plan.maxSpeed = 4.0f;
    plan.increment = 0.1f;
    plan.bricks = {brick("plank_red", 178, 40), brick("plank", 238, 40, 2, 8), brick("plank_blue", 298, 40),
                   brick("stone", 400, 200, 999)};
    return plan;
}

inline std::vector<std::string> shippedSources() {
    return forge::levelSources(std::string(ZUMBO_SOURCE_DIR) + "/tools/levels");
}

inline std::string forgedMap(int number) {
    return std::string(ZUMBO_TEST_GAME_DIR) + "/data/levels/maps/" + forge::mapFileName(number);
}

} // namespace editortest
