// Levels made in code for the level kit's and the editor's tests: a brick of a named
// design, a plan holding given bricks with physics in range, and the shipped sources.
#pragma once
#include "tools/forge/common/BrickDesigns.h"
#include "tools/levelkit/BonusKinds.h"
#include "tools/levelkit/LevelSetFiles.h"
#include "tools/levelkit/LevelSource.h"

#include <string>
#include <utility>
#include <vector>

namespace testsupport {

inline forge::PlacedBrick brick(const char *design, int left, int top, int strength = 1,
                                int bonus = forge::kNoBonus) {
    forge::PlacedBrick b;
    b.design = forge::designByName(design);
    b.left = left;
    b.top = top;
    b.strength = strength;
    b.bonus = bonus;
    return b;
}

inline forge::LevelPlan planOf(std::vector<forge::PlacedBrick> bricks) {
    forge::LevelPlan plan;
    plan.source = "made.lvl";
    plan.island = "island3.bmp";
    plan.music = "tune2.ogg";
    plan.gravity = 0.02f;
    plan.maxSpeed = 4.0f;
    plan.increment = 0.1f;
    plan.bricks = std::move(bricks);
    return plan;
}

inline std::vector<std::string> shippedSources() {
    return forge::levelSources(std::string(ZUMBO_SOURCE_DIR) + "/tools/levels");
}

} // namespace testsupport
