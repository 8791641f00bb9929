// The game scene: the pictures that live for one game, the back-to-front drawing of a
// frame, the rope, wheel, monkeys and bat, the panel monkey and the panel doors.
// Needs: engine (pictures), shell/glue (paths, blits, picture makers), level (island, wall, explosions), play (bat, balls, bonuses, gun, player).
#pragma once
#include <cstdint>
#include <functional>

#include "play/FrameUpdate.h"

class KGraphic;

#define MONKEY_LOOPS 4
#define MONKEY_IDLE_LOOP 3

// The monkeys' animation: the frame shown, the last of the loop it plays, and where
// each loop (bat hit left, middle, right; idle) starts and ends in their sheet.
struct MonkeyRig {
    int32_t loopStart[MONKEY_LOOPS] = {45, 55, 36, 0};
    int32_t loopEnd[MONKEY_LOOPS] = {54, 64, 44, 35};
    int32_t frame = 0;
    int32_t lastFrame = 34;
};

// The scene's part of a game's state: the monkeys' animation and the panel monkey's
// (cheering or sulking, and its cell).
struct SceneState {
    MonkeyRig monkeys;
    bool gWinLose = true;
    int32_t winLoseTick = 0, winLoseColumn = 0, winLoseRow = 0;
};

// The rules' names for these, bound to the game in play (gGame.scene).
extern MonkeyRig &monkeys;
extern bool &gWinLose;
extern int32_t &winLoseTick, &winLoseColumn, &winLoseRow;

void SceneState_Reset(SceneState &s);   // the monkeys at the start of their first loop

// The monkeys' and bats' sheets.
struct MonkeyPictures {
    KGraphic *monkeySheet;
    KGraphic *batSheets[BAT_KINDS];
};
extern MonkeyPictures monkeyPictures;
extern KGraphic *surf_singeWheel;
extern KGraphic *surf_Balle;
extern KGraphic *surf_EvilBall;
extern KGraphic *surf_LeftPanel;
extern KGraphic *surf_MonkeyWin;
extern KGraphic *surf_MonkeyLose;
extern KGraphic *surf_MonkeyGun;

void MainGame_BlitGame();
bool MainGame_LoadGraphics();
bool MainGame_LoadMonkeys();
void MainGame_FreeGraphics();
void MainGame_BlitWheelSinge();
void BlitMacRope(long offset);
void MainGame_DisplayMonkeyWinLose(bool win);

// The panel doors: the left panel picture's two halves, slid over the scene from above
// and below until they meet at y kDoorsMeet. At offset kDoorsShut they are shut; at
// kDoorsOpen each half lies just outside the scene, at kDoorsFarOpen 100 pixels further.
constexpr int kDoorsMeet = 300;
constexpr int kDoorsShut = 0, kDoorsOpen = -kDoorsMeet, kDoorsFarOpen = kDoorsOpen - 100;
constexpr int kDoorStep = 10;   // pixels a frame

// Both halves at `offset` (nothing without the panel picture).
void MainGame_DisplayPanels(long offset);
// The doors slid from one offset to the other, kDoorStep a frame, both ends shown: each
// frame draws `behind`, the doors over it, and is flipped; `shown`, if given, is then
// told the offset of the frame just shown.
void MainGame_SlideDoors(int from, int to, const std::function<void()> &behind,
                         const std::function<void(int offset)> &shown = nullptr);
