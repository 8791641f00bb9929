// The engine reset and every table and counter of a game back to a known state: a fresh
// headless engine with the scene's size and messages ignored, no balls, bricks, fruit,
// capsules or bullets, the real bat sizes and monkey loops, level physics of a typical
// map, nothing carried over from an earlier game, the random generator at its start.
#pragma once
#include <cstdint>
#include <cstring>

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
#include "shell/glue/Screen.h"

namespace testsupport {

// The bat cells of the game's sheets: small 65, medium 71, large 81, gun 71 wide.
inline void SetBatSizes() {
    const float widths[BAT_KINDS] = {65, 71, 81, 71};
    for (int b = 0; b < BAT_KINDS; b++) {
        batWidth[b] = widths[b];
        batHeight[b] = 30;
    }
}

inline void IgnoreMessage(const char *, const char *) {}

inline void ResetGame() {
    Headless::reset();
    KGraphic::setScreenSize(kScreenWidth, kScreenHeight, kScreenDepth);
    KMiscTools::setMessageBoxHook(IgnoreMessage);
    std::memset(WallOfBricks, 0, sizeof(WallOfBricks));
    std::memset(allBalls, 0, sizeof(allBalls));
    KillBalls();
    std::memset(&playerInfo, 0, sizeof(playerInfo));
    std::memset(fruitswall, 0, sizeof(fruitswall));
    std::memset(allBonuses, 0, sizeof(allBonuses));
    std::memset(bullet, 0, sizeof(bullet));
    std::memset(cartouche, 0, sizeof(cartouche));
    for (Brick &b : WallOfBricks)
        b.bonus = -1;
    SetBatSizes();
    batPosition = 400.0f;
    curBat = BAT_MEDIUM;
    ropeIndex = 0;
    singeAnim = 0;
    monkeyTick = 0;
    autoPlayPhase = 0;
    const int32_t starts[4] = {45, 55, 36, 0}, ends[4] = {54, 64, 44, 35};
    for (int i = 0; i < 4; i++) {
        monkeys.loopStart[i] = starts[i];
        monkeys.loopEnd[i] = ends[i];
    }
    monkeys.frame = 0;
    monkeys.lastFrame = 34;
    gGravity = 0.02f;
    gMaxBallSpeed = 5.0f;
    gSpeedIncrementAfterEachBat = 0.5f;
    inactivityTimer = 0;
    explodeDivider = 0;
    statusTick = 0;
    winLoseTick = winLoseColumn = winLoseRow = 0;
    gunShootX = -1;
    gunShootY = 0;
    gunShootFrame = 0;
    gSelfRunningDemo = false;
    gGameIsReallyOver = false;
    gWinLose = true;
    KRandom::setState(1);
}

} // namespace testsupport
