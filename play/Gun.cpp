// The gun bat: the fire request, the shooting animation that releases one bullet and
// one cartridge case at its eighth step, bullets against balls and bricks, and the
// cases' flight.
#include "play/Gun.h"

#include "audio/Sound.h"
#include "engine/KRandom.h"
#include "engine/StateHash.h"
#include "level/BrickWall.h"
#include "level/Collisions.h"
#include "level/LevelFile.h"
#include "level/Playfield.h"
#include "play/Balls.h"
#include "play/FrameUpdate.h"
#include "play/Scene.h"
#include "play/Sprites.h"
#include "shell/glue/Pointer.h"

// Cell size and sheet extent of the gun picture, set when the monkeys' pictures load; zero until
// then.
int32_t gunShootWidth = 0, gunShootHeight = 0;
int32_t gunShootMaxX = 0, gunShootMaxY = 0;

// Step numbers counted by gunShootFrame: held fire sends step 18 back to 7, and step 8 fires.
static const int32_t kLoopBackFrame = 18;
static const int32_t kLoopToFrame = 7;
static const int32_t kShootFrame = 8;
static const int kStepEvery = 2;

static const float kCasingFromBat = 12.0f, kCasingY = 465.0f, kCasingFall = 0.4f;
static const float kBulletFromBat = 27.0f, kBulletY = 449.0f, kBulletSpeed = -16.0f;
static const float kBulletKick = 2.0f;
static const int kInterfereFrames = 16;
// A case bounces off the left wall, and off the right one with its whole width inside.
static const float kCasingLeft = kPlayfieldLeft;
static const float kCasingRight = kPlayfieldRight - SpriteRects::kCasingSize;
static const float kCasingGone = 599.0f;

// Gun picture drawn over the monkeys; casings spin through the sprite collection's frames.
static const int kGunX = 8, kGunY = 416;
static const int kCasingFrame = SpriteRects::kCasingSize;
static const int kCasingSheetW = SpriteRects::kCasingCols * kCasingFrame;
static const int kCasingSheetH = SpriteRects::kCasingRows * kCasingFrame;

// Fire held: start the animation, and from its 18th step loop back to the 7th so the
// next step shoots again.
void MainGame_FireRequest() {
    // -1 means idle; 0 starts the animation at the sheet's first cell without touching the step
    // count.
    if (gunShootX == -1)
        gunShootX = 0;
    // The cell one column in and one row down, with step 7, means the next animation step moves X
    // to twice the cell width and the step to 8, which fires again.
    if (gunShootFrame == kLoopBackFrame) {
        gunShootX = gunShootWidth;
        gunShootY = gunShootHeight;
        gunShootFrame = kLoopToFrame;
    }
}

static void Shoot() {
    const int slot = curCartouche;
    Casing &c = cartouche[slot];
    c.x = batPosition + kCasingFromBat;
    c.y = kCasingY;
    // If rand() is non-negative the remainder r is 0..49, and integer division truncates (r - 100)
    // / 15 to -6..-3 and (r - 100) / 20 to -5..-2, so a case always leaves leftwards and upwards
    // in whole pixels.
    c.vx = static_cast<float>((KRandom::rand() % 50 - 100) / 15);
    c.vy = static_cast<float>((KRandom::rand() % 50 - 100) / 20);
    c.active = true;
    Bullet &b = bullet[slot];
    b.x = batPosition + kBulletFromBat;
    b.y = kBulletY;
    b.vy = kBulletSpeed;
    b.active = true;
    // Slots are used in turn, 0 to 9 and round again, so the eleventh shot reuses slot 0 whether
    // or not its bullet and case are still flying.
    curCartouche = static_cast<int16_t>((curCartouche + 1) % MAX_SHOTS);
    Sound_PlayFire();
}

void MainGame_CalculateGun() {
    // The divider counts 1 then 2, so the picture only changes cell on every second call.
    gunStepDivider += 1;
    if (gunStepDivider < kStepEvery)
        return;
    gunStepDivider = 0;
    gunShootX += gunShootWidth;
    gunShootFrame += 1;
    // Cells are walked left to right, then down a row; past the last row the animation ends: idle
    // again (-1), step 0 and the monkeys back on their first frame.
    if (gunShootX >= gunShootMaxX) {
        gunShootX = 0;
        gunShootY += gunShootHeight;
        if (gunShootY >= gunShootMaxY) {
            gunShootY = 0;
            monkeys.frame = 0;
            gunShootX = -1;
            gunShootFrame = 0;
        }
    }
    // Tested after the step has advanced, so the shot comes on the step that reaches 8, whether
    // from a fresh start or from the held-fire jump.
    if (gunShootFrame == kShootFrame)
        Shoot();
}

static bool PointInBall(float x, float y, const Ball &b) {
    // A half-open box: a point on the ball's right or bottom edge is outside.
    return x >= b.x && x < b.x + b.width && y >= b.y && y < b.y + b.height;
}

static void MoveBullet(Bullet &shot) {
    shot.y += shot.vy;
    // Leaving the top of the playfield spends the bullet before any ball is tested.
    if (shot.y < 0) {
        shot.active = false;
        return;
    }
    // The scan goes on after a hit, so a bullet inside several overlapping balls kicks each one
    // upwards by 2 and sets each evil one interfering for 16 frames.
    for (Ball &b : allBalls) {
        if (!b.active || !PointInBall(shot.x, shot.y, b))
            continue;
        shot.active = false;
        b.vy -= kBulletKick;
        if (b.type == BALL_EVIL) {
            b.interfere = true;
            b.interfereTimer = kInterfereFrames;
        }
    }
}

static void MoveCasing(Casing &c) {
    c.x += c.vx;
    c.y += c.vy;
    c.vy += kCasingFall;
    // At the left wall the case is put back on the wall and turned; at the right it is only
    // turned, so it may sit past the bound for a frame.
    if (c.x < kCasingLeft) {
        c.x = kCasingLeft;
        c.vx = -c.vx;
    }
    if (c.x > kCasingRight)
        c.vx = -c.vx;
    // Below y 599 the case is gone; there is no floor to bounce on.
    if (c.y >= kCasingGone)
        c.active = false;
}

void MainGame_CalculateBullets() {
    for (Bullet &shot : bullet)
        if (shot.active)
            MoveBullet(shot);
    for (Casing &c : cartouche)
        if (c.active)
            MoveCasing(c);
}

// Each bullet inside a standing brick is spent; metal holds, anything else breaks.
// The brick was standing when the scan began, so two bullets in it both break it.
void MainGame_BulletsHitBrick(long brick) {
    const Brick &b = WallOfBricks[brick];
    for (Bullet &shot : bullet) {
        if (!shot.active)
            continue;
        if (shot.x < b.left || shot.x > b.right || shot.y < b.top || shot.y > b.bottom)
            continue;
        shot.active = false;
        if (b.strength >= STRENGTH_METAL)
            Sound_PlayCaisseMetalResist();
        else
            Level_BreakBrick(brick);
    }
}

void MainGame_DisplayGun() {
    if (!surf_MonkeyGun)
        return;
    // The source rectangle is the current cell of the gun sheet, drawn 8 pixels right of the bat.
    BlitTransparentSurface(surf_MonkeyGun, gunShootX, gunShootY, gunShootX + gunShootWidth, gunShootY + gunShootHeight,
                           Level_ScreenCoord(batPosition + kGunX), kGunY);
}

static void SpinCasing(int slot) {
    // One cell per drawn frame, row by row, wrapping to the sheet's first cell after the last.
    cartanimX[slot] += kCasingFrame;
    if (cartanimX[slot] >= kCasingSheetW) {
        cartanimX[slot] = 0;
        cartanimY[slot] += kCasingFrame;
        if (cartanimY[slot] >= kCasingSheetH)
            cartanimY[slot] = 0;
    }
}

void MainGame_DisplayBullet() {
    for (int i = 0; i < MAX_SHOTS; i++) {
        if (cartouche[i].active) {
            // The spin advances only when a case is drawn, so it keeps pace with drawing, not with
            // the rules' steps.
            SpinCasing(i);
            if (surf_SpriteCollection)
                BlitTransparentSurface(surf_SpriteCollection, SpriteRects::kCasingX + cartanimX[i],
                                       SpriteRects::kCasingY + cartanimY[i],
                                       SpriteRects::kCasingX + cartanimX[i] + kCasingFrame,
                                       SpriteRects::kCasingY + cartanimY[i] + kCasingFrame,
                                       Level_ScreenCoord(cartouche[i].x), Level_ScreenCoord(cartouche[i].y));
        }
        // A bullet is drawn from its own slot whether or not that slot's case is still flying.
        if (bullet[i].active && surf_SpriteCollection)
            BlitTransparentSurface(surf_SpriteCollection, SpriteRects::kBullet.left, SpriteRects::kBullet.top,
                                   SpriteRects::kBullet.right, SpriteRects::kBullet.bottom,
                                   Level_ScreenCoord(bullet[i].x), Level_ScreenCoord(bullet[i].y));
    }
}

// Value-initialising GunState zeroes the bullets, cases and spin cells, which have no initialisers
// of their own, then applies the defaults, so gunShootX is -1.
void GunState_Reset(GunState &s) { s = GunState(); }

void GunState_Hash(const GunState &s, StateHash &h) {
    // Only the bullets' activity and position, gunShootX and the step go into the hash; bullet
    // speeds, cases, spin cells, gunShootY, the divider and curCartouche are left out.
    for (const Bullet &b : s.bullet) {
        h.add(b.active);
        h.add(b.x);
        h.add(b.y);
    }
    h.add(s.gunShootX);
    h.add(s.gunShootFrame);
}
