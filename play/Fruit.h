// The fruit a broken brick throws: its flight under the level's gravity between the side
// walls and its catch for 100 points. Fruit slot i belongs to brick i; the wall step
// moves it and the wall drawing shows it.
// Needs: engine (random), audio (sounds), level (the wall, the playfield's walls), play
// (catch zone, score, the sprite collection's fruit), shell/glue (the scene's size).
#pragma once
#include <cstdint>

#include "level/LevelFile.h"

struct Fruit {
    bool active;
    float x, y;
    float vx, vy;
    int16_t srcX, srcY;
    int16_t frameWidth, frameHeight;
    int16_t endX, endY;
    int16_t startX;
    int16_t animTick;
    int16_t animDelay;
};

// The fruit's part of a game's state.
struct FruitState {
    Fruit fruitswall[MAX_BRICKS];
};

extern Fruit (&fruitswall)[MAX_BRICKS];   // the fruit of the game in play (gGame.fruit)

void FruitState_Reset(FruitState &s);   // no fruit in flight

void Bonus_SpawnFruit(long brick);
void Bonus_MoveFruit(long slot);
