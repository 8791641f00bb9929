// Small fixtures for the editor's tests: bricks and levels made in code, the shipped
// sources, and the game folder's forged maps.
#pragma once
#include "tests/support/LevelPlans.h"
#include "tools/editor/EditorDoc.h"
#include "tools/levelkit/LevelSetFiles.h"

#include <string>
#include <vector>

namespace editortest {

using testsupport::brick;
using testsupport::shippedSources;

// A sound level: a row of three planks, one with a gun, over a stone.
inline forge::LevelPlan soundLevel() {
    forge::LevelPlan plan = testsupport::planOf({brick("plank_red", 178, 40), brick("plank", 238, 40, 2, 8),
                                                 brick("plank_blue", 298, 40), brick("stone", 400, 200, 999)});
    plan.source = "test.lvl";
    plan.island = "island2.bmp";
    plan.music = "tune3.ogg";
    return plan;
}

inline std::string forgedMap(int number) {
    return std::string(ZUMBO_TEST_GAME_DIR) + "/data/levels/maps/" + forge::mapFileName(number);
}

} // namespace editortest
