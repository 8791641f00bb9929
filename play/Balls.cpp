// The balls: the ten slots, new and extra balls, the per-frame ball step (held ball,
// walls, top, loss, bat, gravity periods, minimum speed, animation), ball against
// ball, and drawing.
#include "play/Balls.h"

#include <cmath>

#include "audio/Sound.h"
#include "engine/KGraphic.h"
#include "engine/KRandom.h"
#include "engine/StateHash.h"
#include "level/BrickWall.h"
#include "level/Collisions.h"
#include "level/LevelFile.h"
#include "level/Playfield.h"
#include "play/FrameUpdate.h"
#include "play/Gun.h"
#include "play/Magnet.h"
#include "play/Player.h"
#include "play/Scene.h"
#include "shell/glue/GameInput.h"
#include "shell/glue/Pointer.h"
#include "shell/glue/Screen.h"

// The playfield; a ball below the scene is lost.
static const float kWallLeft = kPlayfieldLeft;
// A ball is kept with its left edge at x 170 or more and its right edge short of x 786; with the
// 20-pixel ball that means x below 766.
static const float kWallRight = kPlayfieldRight;
// A ball whose top passes the scene's height is taken out of play and counts as lost.
static const float kLossY = kScreenHeight;

static const float kNewBallSpeed = 1.5f;
static const float kHeldBallY = 425.0f;
static const float kHeldBounce = -1.4f;
static const float kHeldOffsetX = 20.0f;
static const float kLaunchSpeed = 2.0f;
// The held ball starts a heavy period this long, so it lasts until the release clears it rather
// than running out.
static const int32_t kHeldHeavyTimer = 99999;
static const float kHeavyPull = 8.0f;
static const float kLightPush = 10.0f;
static const int32_t kAfterLightHeavyTimer = 50;
static const float kMinSpeed = 1.0f;
static const float kHeavyEndMinSpeed = 0.8f;
static const int kAnimHold = 4;
static const int kInterfereFrames = 16;

// Ball-ball contact.
static const float kTouchDistance2 = 270.0f;
static const float kOverlapDistance2 = 80.0f;
static const float kOverlapLift = 20.0f;
static const float kSlowVerticalSpeed = 0.9f;

// Ball of height 20 at y 455: bottom 475 lies in 473..481, so it is on the band.
static bool BallIsOnBatBand(const Ball &b) {
    const float bottom = b.y + b.height;
    return bottom >= kBatBandTop && bottom <= kBatBandBottom;
}

// A null picture gives the ball no sheet size in InitBall, and MainGame_BlitBalls skips it.
static KGraphic *BallPicture(EballType type) { return type == BALL_EVIL ? surf_EvilBall : surf_Balle; }

static void SetBallLook(Ball &b, EballType type) {
    const bool evil = type == BALL_EVIL;
    b.width = evil ? 27 : kBallSize;
    b.height = evil ? 26 : kBallSize;
    b.centreX = evil ? 13 : kBallSize / 2;
    b.centreY = evil ? 13 : kBallSize / 2;
}

// Somewhere on the bat, as far as the bat is wider than a ball.
static float HeldBallX() {
    const int span = static_cast<int>(batWidth[curBat]) - 20;
    return batPosition + (span > 0 ? KRandom::rand() % span : 0);
}

// Resets the speed to 1.5 and the animation frame, and sizes the ball from its type; a held ball
// ignores the given place and speed and starts the heavy period.
void InitBall(short index, float x, float y, float vx, float vy, EballType type) {
    if (index < 0 || index >= MAX_BALLS)
        return;
    Ball &b = allBalls[index];
    b.x = x;
    b.y = y;
    b.vx = vx;
    b.vy = vy;
    b.active = true;
    b.animTick = 0;
    b.srcX = 0;
    b.srcY = 0;
    b.speed = kNewBallSpeed;
    b.type = type;
    SetBallLook(b, type);
    if (type == BALL_HELD) {
        b.x = HeldBallX();
        b.y = kHeldBallY;
        b.vx = 0;
        b.vy = 0;
        playerInfo.heavyBalls = true;
        playerInfo.heavyBallsTimer = kHeldHeavyTimer;
    }
    const KGraphic *picture = BallPicture(type);
    b.sheetWidth = picture ? static_cast<int16_t>(picture->pictureWidth) : 0;
    b.sheetHeight = picture ? static_cast<int16_t>(picture->pictureHeight) : 0;
}

// Takes the first free slot; with all ten active nothing happens, not even the sound. vx lies in
// -1.00..0.99 (rand 250 gives 50, so -0.5) and vy in 1.00..1.99, so the new ball always starts
// downward.
void Level_AddBall(EballType type, short x, short y) {
    for (short i = 0; i < MAX_BALLS; i++) {
        if (allBalls[i].active)
            continue;
        Sound_playMonkey();
        const float vx = static_cast<float>(KRandom::rand() % 200 - 100) / 100;
        const float vy = 1 + static_cast<float>(KRandom::rand() % 100) / 100;
        InitBall(i, x, y, vx, vy, type);
        return;
    }
}

// Each slot is rebuilt as a normal ball at the origin before being switched off, so no leftover
// speed, look or type survives.
void KillBalls() {
    for (short i = 0; i < MAX_BALLS; i++) {
        InitBall(i, 0, 0, 0, 0, BALL_NORMAL);
        allBalls[i].active = false;
    }
}

void InitTheBalls() {
    KillBalls();
    InitBall(0, 0, 0, 0, 0, BALL_HELD);
}

// The ball resting on the monkeys' heads until a click or Space drops it on the bat.
static void MoveHeldBall(Ball &b, bool buttonDown) {
    b.vy += kHeavyPull * gGravity;
    b.y += b.vy;
    if (BallIsOnBatBand(b)) {
        b.vy = kHeldBounce;
        Sound_PlayBallOnBatSimple();
    }
    if (buttonDown || Input_KeyDown(KEY_SPACE)) {
        b.vx = static_cast<float>(KRandom::rand() % 3 - 1);
        if (b.vx == 0)
            b.vx = 0.2f;
        b.vy = kLaunchSpeed;
        b.type = BALL_NORMAL;
        playerInfo.heavyBalls = false;
        playerInfo.heavyBallsTimer = 0;
    }
    b.x = batPosition + kHeldOffsetX;
}

// After a bounce the ball steps back once. On the right it is also clamped: with width 20, x 770
// becomes 765.
static void BounceOffSideWalls(Ball &b) {
    b.x += b.vx;
    if (b.x < kWallLeft || b.x >= kWallRight - b.width) {
        Sound_PlayWall();
        b.vx = -b.vx;
        b.x += b.vx;
        if (b.x >= kWallRight - b.width)
            b.x = kWallRight - 1 - b.width;
    }
}

static bool BallIsOverBat(const Ball &b) {
    const float adj = batDisplayAdjustement[curBat];
    return b.x > batPosition - b.centreX + adj && b.x - b.centreX < batPosition + adj + batWidth[curBat];
}

// The monkeys play their left loop for hits more than 10 left of centre, their right loop for more
// than 10 right, else the middle one.
static void StartMonkeyReaction(float offset) {
    int loop = 1;
    if (offset < -10)
        loop = 0;
    else if (offset > 10)
        loop = 2;
    monkeys.frame = monkeys.loopStart[loop];
    monkeys.lastFrame = monkeys.loopEnd[loop];
}

// The ball leaves at its old speed; only the next hit uses the raised one. Bat 100 wide at 300,
// ball 20 wide at x 380: offset 100 × 90 / 100 - 50 = 40, so vx is about 2.67. At x 340 the offset
// is 0 and vx becomes 0.05.
static void HitBat(Ball &b) {
    b.vy = -b.speed;
    inactivityTimer = 0;
    gWinLose = true;
    b.speed += gSpeedIncrementAfterEachBat;
    if (b.speed > gMaxBallSpeed)
        b.speed = gMaxBallSpeed;
    b.y = kBatSurfaceY - b.height;
    // Where on the bat it met, about -50 at the left end to +50 at the right end.
    const float width = batWidth[curBat];
    const float offset = width > 0 ? 100 * ((b.x - batPosition) + (b.width / 2)) / width - 50 : 0;
    StartMonkeyReaction(offset);
    b.vx = offset / 15;
    if (b.vx == 0)
        b.vx = 0.05f;
    gunShootX = -1;
    gunShootY = 0;
    gunShootFrame = 0;
    if (b.type == BALL_EVIL)
        Sound_PlayEvillBallOnBat();
    else
        Sound_PlayBallOnBat();
}

// When the period ends, a nearly level ball (|vy| under 0.8) gets vy ±1 by its sign; vy 0 becomes
// +1. Only falling speed is capped.
static void ApplyHeavyPeriod(Ball &b) {
    playerInfo.heavyBallsTimer -= 1;
    b.vy += kHeavyPull * gGravity;
    if (playerInfo.heavyBallsTimer <= 0) {
        playerInfo.heavyBalls = false;
        if (std::fabs(b.vy) < kHeavyEndMinSpeed)
            b.vy = b.vy < 0 ? -1.0f : 1.0f;
    }
    if (b.vy > gMaxBallSpeed)
        b.vy = gMaxBallSpeed;
}

// A light period always hands over to 50 frames of heavy balls.
static void ApplyLightPeriod(Ball &b) {
    b.vy -= kLightPush * gGravity;
    if (b.vy > gMaxBallSpeed)
        b.vy = gMaxBallSpeed;
    playerInfo.lightBallsTimer -= 1;
    if (playerInfo.lightBallsTimer <= 0) {
        playerInfo.lightBalls = false;
        playerInfo.heavyBalls = true;
        playerInfo.heavyBallsTimer = kAfterLightHeavyTimer;
    }
}

// 0.5 becomes 1, -0.3 becomes -1, and 0 becomes -1.
static float AtLeastMinSpeed(float v) {
    if (std::fabs(v) > kMinSpeed)
        return v;
    return v <= 0 ? -kMinSpeed : kMinSpeed;
}

// The frame moves on every fifth call. A sheet size of 0 wraps back to 0, 0 each time.
static void AnimateBall(Ball &b) {
    b.animTick += 1;
    if (b.animTick <= kAnimHold)
        return;
    b.animTick = 0;
    b.srcX += b.width;
    if (b.srcX >= b.sheetWidth) {
        b.srcX = 0;
        b.srcY += b.height;
        if (b.srcY >= b.sheetHeight)
            b.srcY = 0;
    }
}

static void MoveBall(Ball &b, bool buttonDown) {
    if (b.type == BALL_HELD)
        MoveHeldBall(b, buttonDown);
    // A ball released this frame is normal by now and takes its full step at once.
    if (!b.active || b.type == BALL_HELD)
        return;
    BounceOffSideWalls(b);
    b.y += b.vy;
    // The new vy is positive, so y = vy puts the ball just below the top. The rest of the step is
    // skipped for this frame.
    if (b.y < 0) {
        Sound_PlayWall();
        b.vy = -b.vy;
        b.y = b.vy;
        return;
    }
    if (b.y > kLossY) {
        b.active = false;
        gWinLose = false;
        return;
    }
    if (BallIsOnBatBand(b) && BallIsOverBat(b))
        HitBat(b);
    if (playerInfo.heavyBalls)
        ApplyHeavyPeriod(b);
    if (playerInfo.lightBalls)
        ApplyLightPeriod(b);
    // Checked after both periods, so a period that ends this frame already gets the minimum speed.
    if (!playerInfo.heavyBalls && !playerInfo.lightBalls) {
        b.vy = AtLeastMinSpeed(b.vy);
        b.vx = AtLeastMinSpeed(b.vx);
    }
    AnimateBall(b);
}

// The button is read once so every ball sees the same press, and the magnet acts before any ball
// moves.
void MainGame_CalculateBalls() {
    const bool buttonDown = Input_ButtonDown();
    MainGame_CalculateAimant();
    for (Ball &b : allBalls)
        MoveBall(b, buttonDown);
}

// Only A is sped up by a tenth, doubled when slow and marked as interfered. The normal parts of
// the speeds are swapped using the speeds from before the boost. Example: dx 10, dy 0, A.vx 2,
// B.vx -1: rx -3, A.vx 2.2 then -0.8, B.vx 2; A.vy 0.5 becomes 0.55, then 1.1.
void MainGame_BallCollideBall(short a, short b) {
    Ball &A = allBalls[a];
    Ball &B = allBalls[b];
    const float dx = (B.x + B.centreX) - (A.x + A.centreX);
    const float dy = (B.y + B.centreY) - (A.y + A.centreY);
    const float d2 = dx * dx + dy * dy;
    if (d2 > kTouchDistance2)
        return;
    if (d2 < kOverlapDistance2)
        B.y -= kOverlapLift;
    const float rx = B.vx - A.vx;
    const float ry = B.vy - A.vy;
    A.vx += A.vx / 10;
    A.vy += A.vy / 10;
    // Balls with the very same centre have no direction to push along: they keep their
    // speeds and the lift above separates them.
    if (d2 > 0) {
        const float d = std::sqrt(d2);
        const float nx = dx / d, ny = dy / d;
        const float p = rx * nx + ry * ny;
        B.vx -= p * nx;
        B.vy -= p * ny;
        A.vx += p * nx;
        A.vy += p * ny;
    }
    if (A.vy >= -kSlowVerticalSpeed && A.vy <= kSlowVerticalSpeed)
        A.vy *= 2;
    if (A.type == BALL_EVIL || B.type == BALL_EVIL) {
        A.interfere = true;
        A.interfereTimer = kInterfereFrames;
    }
    Sound_PlayBallOnBall();
}

void MainGame_BlitBalls() {
    for (const Ball &b : allBalls) {
        KGraphic *picture = BallPicture(b.type);
        if (!b.active || !picture)
            continue;
        BlitTransparentSurface(picture, b.srcX, b.srcY, b.srcX + b.width, b.srcY + b.height,
                               Level_ScreenCoord(b.x), Level_ScreenCoord(b.y));
    }
}

// Every field comes out zero, so no slot is active.
void BallsState_Reset(BallsState &s) { s = BallsState(); }

// Slots are hashed in order, but only their active flag, type, place, speed and interference go
// in; look and animation frame stay out.
void BallsState_Hash(const BallsState &s, StateHash &h) {
    for (const Ball &b : s.allBalls) {
        h.add(b.active);
        h.add(b.type);
        h.add(b.x);
        h.add(b.y);
        h.add(b.vx);
        h.add(b.vy);
        h.add(b.speed);
        h.add(b.interfere);
        h.add(b.interfereTimer);
    }
}
