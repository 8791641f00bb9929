// The fruit a broken brick throws: its kinds and frames, its flight under the level's
// gravity between the side walls, and its catch for 100 points. Fruit slot i belongs
// to brick i; the wall step moves it and the wall drawing shows it.
#include "play/Fruit.h"

#include <cmath>

#include "audio/Sound.h"
#include "engine/KRandom.h"
#include "level/LevelFile.h"
#include "level/Playfield.h"
#include "play/Bonus.h"
#include "play/Player.h"
#include "play/Sprites.h"
#include "shell/glue/Screen.h"

// A fruit flies in a 40 x 40 box, thrown centred on its brick; its frames sit at the
// box's top-left. The box's right side bounces off the right wall.
static const float kFruitBox = 40.0f;
static const float kFruitFromCentre = kFruitBox / 2;
static const int kFruitScore = 100;
static const float kFruitDepth = 20.0f;       // how far below its top a fruit is caught
static const float kFallenOut = kScreenHeight;
static const float kFruitWallLeft = kPlayfieldLeft, kFruitWallRight = kPlayfieldRight - kFruitBox;
static const float kFruitGravity = 4.0f;
static const int kAnimDelayMin = 5, kAnimDelaySpread = 8;

void Bonus_SpawnFruit(long brick) {
    const Brick &b = WallOfBricks[brick];
    Fruit &f = fruitswall[brick];
    f.active = true;
    f.x = b.left + b.centreX - kFruitFromCentre;
    f.y = b.top + b.centreY - kFruitFromCentre;
    const SpriteRects::FruitBlock &k = SpriteRects::kFruit[KRandom::rand() % SpriteRects::kFruitKinds];
    f.vx = static_cast<float>(std::cos(static_cast<double>(KRandom::rand())));
    f.vy = static_cast<float>(std::sin(static_cast<double>(KRandom::rand())));
    f.startX = static_cast<int16_t>(k.x);
    f.srcX = static_cast<int16_t>(k.x);
    f.srcY = static_cast<int16_t>(k.y);
    f.frameWidth = static_cast<int16_t>(k.frameW);
    f.frameHeight = static_cast<int16_t>(k.frameH);
    f.endX = static_cast<int16_t>(k.right());
    f.endY = static_cast<int16_t>(k.bottom());
    f.animTick = 0;
    f.animDelay = static_cast<int16_t>(kAnimDelayMin + KRandom::rand() % kAnimDelaySpread);
}

// The block of frames plays once, row by row, and then holds its last frame.
static void AnimateFruit(Fruit &f) {
    f.animTick += 1;
    if (f.animTick < f.animDelay)
        return;
    f.animTick = 0;
    f.srcX += f.frameWidth;
    if (f.srcX < f.endX)
        return;
    f.srcX = f.startX;
    f.srcY += f.frameHeight;
    if (f.srcY >= f.endY) {
        f.srcY = f.endY - f.frameHeight;
        f.srcX = f.endX - f.frameWidth;
    }
}

void Bonus_MoveFruit(long slot) {
    Fruit &f = fruitswall[slot];
    if (!f.active)
        return;
    AnimateFruit(f);
    f.x += f.vx;
    f.y += f.vy;
    if (f.y > kFallenOut) {
        f.active = false;
        return;
    }
    f.vy += kFruitGravity * gGravity;
    if (f.x <= kFruitWallLeft) {
        f.x = kFruitWallLeft;
        f.vx = -f.vx;
    }
    if (f.x >= kFruitWallRight) {
        f.x = kFruitWallRight;
        f.vx = -f.vx;
    }
    if (Bonus_InCatchZone(f.x, f.y, kFruitDepth)) {
        f.active = false;
        playerInfo.score += kFruitScore;
        Sound_PlayFruit();
    }
}

void FruitState_Reset(FruitState &s) { s = FruitState(); }
