// The bat: the pair of monkeys on the wheel that the pointer steers, its kinds and
// sizes, the rope and wheel it turns, and the frame update that moves everything.
// Needs: engine (pictures), shell/glue (input), level (the wall step), play (balls, bonuses, gun, player).
#pragma once
#include <cstdint>

enum EBatKind { BAT_SMALL = 0, BAT_MEDIUM = 1, BAT_LARGE = 2, BAT_GUN = 3, BAT_KINDS = 4 };

struct StateHash;

// The bat's part of a game's state: where it is and which, the rope and wheel it turns,
// the monkeys' animation pace and the attract player's wobble.
struct BatState {
    float batPosition = 400.0f;
    int16_t curBat = BAT_MEDIUM;
    float ropeIndex = 0.0f;
    float singeAnim = 0.0f;
    int32_t monkeyTick = 0;
    float autoPlayPhase = 0.0f;
};

// The rules' names for these, bound to the game in play (gGame.bat).
extern float &batPosition;
extern int16_t &curBat;
extern float &ropeIndex;
extern float &singeAnim;
extern int32_t &monkeyTick;
extern float &autoPlayPhase;

extern const float batDisplayAdjustement[BAT_KINDS];
extern const int32_t adjustBatY[BAT_KINDS];
// Each bat's cell in its sheet, as loaded with the game's pictures.
extern float batWidth[BAT_KINDS];
extern float batHeight[BAT_KINDS];

void BatState_Reset(BatState &s);   // the medium bat in the middle, everything at rest
void BatState_Hash(const BatState &s, StateHash &h);

void MainGame_Calculate();
int MainGame_AutoPlay();
void MainGame_AnimateLoops();
void MainGame_Interfer();
int MainGame_BatTarget();
void MainGame_SteerBat(int target);
