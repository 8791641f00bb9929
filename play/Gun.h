// The gun bat with its shooting animation, bullets and cartridge cases, and the magnet
// (the evil ball) that pushes the other balls away.
// Needs: engine (random), audio (sounds), shell/glue (blits), level (bricks), play (balls, bat, sprites).
#pragma once
#include <cstdint>

struct StateHash;

#define MAX_SHOTS 10

struct Bullet {
    float x, y;
    float vy;
    bool active;
};

struct Casing {
    float x, y;
    float vx, vy;
    bool active;
};

// The gun's part of a game's state: the shooting animation (gunShootX -1: not shooting),
// the bullets, and the cartridge cases with their spin.
struct GunState {
    int32_t gunShootX = -1, gunShootY = 0, gunShootFrame = 0;
    int16_t gunStepDivider = 0;
    Bullet bullet[MAX_SHOTS];
    Casing cartouche[MAX_SHOTS];
    int32_t cartanimX[MAX_SHOTS];
    int32_t cartanimY[MAX_SHOTS];
    int16_t curCartouche = 0;
};

// The rules' names for these, bound to the game in play (gGame.gun).
extern int32_t &gunShootX, &gunShootY, &gunShootFrame;
extern int16_t &gunStepDivider;
extern Bullet (&bullet)[MAX_SHOTS];
extern Casing (&cartouche)[MAX_SHOTS];
extern int32_t (&cartanimX)[MAX_SHOTS];
extern int32_t (&cartanimY)[MAX_SHOTS];
extern int16_t &curCartouche;

// The gun picture's cells, as loaded with the game's pictures.
extern int32_t gunShootWidth, gunShootHeight;
extern int32_t gunShootMaxX, gunShootMaxY;

void GunState_Reset(GunState &s);   // not shooting, no bullet or case in the air
void GunState_Hash(const GunState &s, StateHash &h);

void MainGame_FireRequest();
void MainGame_CalculateGun();
void MainGame_CalculateBullets();
void MainGame_DisplayGun();
void MainGame_DisplayBullet();
void MainGame_BulletsHitBrick(long brick);
