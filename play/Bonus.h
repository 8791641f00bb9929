// Bonus capsules released by broken bricks: the kinds and what each does, their fall and
// catch, and the sliding caption. Brick index i owns capsule slot i.
// Needs: engine (random), audio (sounds), shell/glue (blits, the scene's size), play (balls,
// bat, player, the sprite collection's capsules and captions).
#pragma once
#include <cstdint>

#include "level/LevelFile.h"
#include "play/BonusKind.h"

struct StateHash;


struct BonusCapsule {
    bool active;
    float x, y;
    float fallSpeed;
    int16_t kind;
    int16_t srcX, srcY;
};

// The fast and slow capsules multiply and divide every ball's speed by this.
constexpr float kBallSpeedFactor = 1.5f;
// The marching wall runs this many frames and moves the wall down a pixel in each but
// its last (level/Explosions.cpp): kMarchDistance pixels in all.
constexpr int32_t kMarchFrames = 50;
constexpr int kMarchDistance = kMarchFrames - 1;

#define RANDOM_BONUS_TABLE 18
#define RANDOM_BONUS_USED 15

constexpr int32_t kCaptionHiddenY = 600;   // the caption at rest, below the scene

// The capsules' and the caption's part of a game's state.
struct BonusState {
    BonusCapsule allBonuses[MAX_BRICKS];
    bool Tooltipactive = false;
    int32_t timertooltip = 0;
    int32_t tooltipsourceY = -1;   // the caption's strip in the sprite collection; -1: none
    int32_t tooltipY = kCaptionHiddenY;
};

// The rules' names for these, bound to the game in play (gGame.bonus).
extern BonusCapsule (&allBonuses)[MAX_BRICKS];
extern bool &Tooltipactive;
extern int32_t &timertooltip;
extern int32_t &tooltipsourceY;
extern int32_t &tooltipY;

extern int16_t bonustable_for_random[RANDOM_BONUS_TABLE];

void BonusState_Reset(BonusState &s);   // no capsule falling, no caption
void BonusState_Hash(const BonusState &s, StateHash &h);

void Bonus_SetActiveBonus(long brick, short kind);
void Bonus_MonkeyGotBonus(short kind, short x, short y);
void Bonus_DisplayCaption(short code);
void Bonus_AnimateBonus();
void Bonus_DisplayBonus();
void Bonus_ResetBonus();
bool Bonus_LoadBonus();
void Bonus_FreeBonus();

// the monkeys' heads: true when a capsule or fruit whose top-left is (x, y) is caught;
// depth is how far below its top the catch reaches (10 for a capsule, 20 for a fruit)
bool Bonus_InCatchZone(float x, float y, float depth);
