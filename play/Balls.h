// The ball table: up to ten balls in play, their creation, the per-frame physics
// (walls, bat, loss, the two gravity periods), ball against ball, and their drawing.
// Needs: engine (random, pictures), audio (sounds), shell/glue (input, blits), level (walls, bricks), play (bat, gun, magnet, player).
#pragma once
#include <cstdint>

struct StateHash;

#define MAX_BALLS 10

enum EballType : int8_t { BALL_HELD = 0, BALL_NORMAL = 1, BALL_EVIL = 4 };

// A ball's box (the evil ball's is larger), and where the bat meets it: a ball whose
// bottom is in the bat band, over the bat, is put on the bat's surface and sent back up.
// A ball that falls further than the band is high in one frame can pass it unseen.
constexpr int16_t kBallSize = 20;
constexpr float kBatBandTop = 473.0f, kBatBandBottom = 481.0f, kBatSurfaceY = 472.0f;

// One ball; its picture follows from its type (the evil ball's or the others').
struct Ball {
    int16_t width, height;
    int16_t centreX, centreY;
    float x, y;
    float vx, vy;
    bool active;
    int16_t animTick;
    int16_t srcX, srcY;
    int16_t sheetWidth, sheetHeight;
    float speed;
    EballType type;
    bool interfere;
    int32_t interfereTimer;
};

// The balls' part of a game's state.
struct BallsState {
    Ball allBalls[MAX_BALLS];
};

extern Ball (&allBalls)[MAX_BALLS];   // the balls of the game in play (gGame.balls)

void BallsState_Reset(BallsState &s);   // no ball in any slot
void BallsState_Hash(const BallsState &s, StateHash &h);

void InitBall(short index, float x, float y, float vx, float vy, EballType type);
void Level_AddBall(EballType type, short x, short y);
void KillBalls();
void InitTheBalls();
void MainGame_CalculateBalls();
void MainGame_BallCollideBall(short a, short b);
void MainGame_BlitBalls();
