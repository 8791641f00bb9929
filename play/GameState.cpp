// The game in play, and every module's names bound to their places in it.
#include "play/GameState.h"

#include "level/Collisions.h"
#include "level/Explosions.h"

// The one game in play. Go_ResumeGame assigns a kept GameState over it whole, and every name below
// then sees the kept values, because each name refers into this object rather than holding a copy.
GameState gGame;

// Each name is a reference bound once to its field in gGame, so it can never point at another
// GameState; playing a different game means copying that game into gGame.
int32_t &gCurrentLevel = gGame.loop.gCurrentLevel;
bool &gGameIsReallyOver = gGame.loop.gGameIsReallyOver;
bool &gSelfRunningDemo = gGame.loop.gSelfRunningDemo;
bool &gTrialGame = gGame.loop.gTrialGame;

PlayerInfo &playerInfo = gGame.player.playerInfo;
int16_t &statusTick = gGame.player.statusTick;

float &batPosition = gGame.bat.batPosition;
int16_t &curBat = gGame.bat.curBat;
float &ropeIndex = gGame.bat.ropeIndex;
float &singeAnim = gGame.bat.singeAnim;
int32_t &monkeyTick = gGame.bat.monkeyTick;
float &autoPlayPhase = gGame.bat.autoPlayPhase;

// An array reference keeps the array's length in its type, so range-for loops over allBalls (as in
// MainGame_IsGameOver) still see all MAX_BALLS elements.
Ball (&allBalls)[MAX_BALLS] = gGame.balls.allBalls;

BonusCapsule (&allBonuses)[MAX_BRICKS] = gGame.bonus.allBonuses;
bool &Tooltipactive = gGame.bonus.Tooltipactive;
int32_t &timertooltip = gGame.bonus.timertooltip;
int32_t &tooltipsourceY = gGame.bonus.tooltipsourceY;
int32_t &tooltipY = gGame.bonus.tooltipY;

Fruit (&fruitswall)[MAX_BRICKS] = gGame.fruit.fruitswall;

int32_t &gunShootX = gGame.gun.gunShootX;
int32_t &gunShootY = gGame.gun.gunShootY;
int32_t &gunShootFrame = gGame.gun.gunShootFrame;
int16_t &gunStepDivider = gGame.gun.gunStepDivider;
Bullet (&bullet)[MAX_SHOTS] = gGame.gun.bullet;
Casing (&cartouche)[MAX_SHOTS] = gGame.gun.cartouche;
int32_t (&cartanimX)[MAX_SHOTS] = gGame.gun.cartanimX;
int32_t (&cartanimY)[MAX_SHOTS] = gGame.gun.cartanimY;
int16_t &curCartouche = gGame.gun.curCartouche;

MonkeyRig &monkeys = gGame.scene.monkeys;
bool &gWinLose = gGame.scene.gWinLose;
int32_t &winLoseTick = gGame.scene.winLoseTick;
int32_t &winLoseColumn = gGame.scene.winLoseColumn;
int32_t &winLoseRow = gGame.scene.winLoseRow;

Brick (&WallOfBricks)[MAX_BRICKS] = gGame.wall.WallOfBricks;
float &gGravity = gGame.wall.gGravity;
float &gMaxBallSpeed = gGame.wall.gMaxBallSpeed;
float &gSpeedIncrementAfterEachBat = gGame.wall.gSpeedIncrementAfterEachBat;
int32_t &inactivityTimer = gGame.wall.inactivityTimer;
int32_t &explodeDivider = gGame.wall.explodeDivider;

// This resets the game loop's part too, so the level goes back to 1 and gSelfRunningDemo and
// gTrialGame back to false.
void GameState_Reset(GameState &g) {
    GameLoopState_Reset(g.loop);
    PlayerState_Reset(g.player);
    BatState_Reset(g.bat);
    BallsState_Reset(g.balls);
    BonusState_Reset(g.bonus);
    FruitState_Reset(g.fruit);
    GunState_Reset(g.gun);
    SceneState_Reset(g.scene);
    WallState_Reset(g.wall);
}

// Each module adds its fields in this fixed order, so moving a line changes the fingerprint of the
// same state and earlier fingerprints stop matching.
void GameState_Hash(const GameState &g, StateHash &h) {
    BallsState_Hash(g.balls, h);
    WallState_Hash(g.wall, h);
    BonusState_Hash(g.bonus, h);
    GunState_Hash(g.gun, h);
    PlayerState_Hash(g.player, h);
    BatState_Hash(g.bat, h);
    GameLoopState_Hash(g.loop, h);
}
