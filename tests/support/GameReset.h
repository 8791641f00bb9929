// The engine reset and a game back to a known state: a fresh headless engine with the
// scene's size and messages ignored, the whole game state at its modules' resets (no
// balls, bricks, fruit, capsules or bullets, a typical map's physics, nothing carried
// over from an earlier game), the real bat sizes, the random generator at its start.
#pragma once
#include "engine/KGraphic.h"
#include "engine/KMiscTools.h"
#include "engine/KRandom.h"
#include "engine/platform/Headless.h"
#include "play/GameState.h"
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

// The engine fresh and headless at the scene's size, every module of the game at its
// reset, the bats as big as the game's sheets make them, the generator at its start.
inline void ResetGame() {
    Headless::reset();
    KGraphic::setScreenSize(kScreenWidth, kScreenHeight, kScreenDepth);
    KMiscTools::setMessageBoxHook(IgnoreMessage);
    GameState_Reset(gGame);
    SetBatSizes();
    KRandom::setState(1);
}

} // namespace testsupport
