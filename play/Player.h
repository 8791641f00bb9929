// The player's state during a game (lives, score, the level's time bonus, the timed
// effects of bonuses), its resets and per-frame timers, and the counters' number font.
// Needs: shell/glue (blits), play (the bat, the sprite collection).
#pragma once
#include <cstdint>

struct PlayerInfo {
    bool lightBalls;
    bool heavyBalls;
    bool batFrozen;
    bool spaceInvaders;
    int32_t heavyBallsTimer;
    int32_t lightBallsTimer;
    int32_t batFrozenTimer;
    int32_t spaceInvadersTimer;
    int32_t lives;
    int32_t timeBonus;
    int32_t score;
    bool explodeAll;
};

// The player's part of a game's state.
struct PlayerState {
    PlayerInfo playerInfo;
    int16_t statusTick = 0;   // frames towards the time bonus's next point
};

struct StateHash;

struct NumberGlyph {
    char symbol;
    int32_t left;
    int32_t right;
};

#define NB_GLYPHS 11

constexpr int32_t PLAYER_START_LIVES = 3;   // the lives a game starts with

// The rules' names for these, bound to the game in play (gGame.player).
extern PlayerInfo &playerInfo;
extern int16_t &statusTick;
extern const NumberGlyph characters[NB_GLYPHS];

void PlayerState_Reset(PlayerState &s);   // no lives, no score, no effect running
void PlayerState_Hash(const PlayerState &s, StateHash &h);

void Player_ResetPlayer();
void Player_ResetStatus();
void Player_UpdateStatus(bool unused);

void NB_DisplayNumber(long value, long x, long y);
int16_t NB_GetCharIndexInTable(char ch);
