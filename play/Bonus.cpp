// Bonus capsules released by broken bricks: the kind table with moods, effects, sounds
// and captions (the capsule pictures are the sprite collection's); their fall and catch,
// and the sliding caption.
#include "play/Bonus.h"

#include "audio/Sound.h"
#include "engine/KRandom.h"
#include "engine/StateHash.h"
#include "level/BrickWall.h"
#include "level/LevelFile.h"
#include "play/Balls.h"
#include "play/FrameUpdate.h"
#include "play/Player.h"
#include "play/Scene.h"
#include "play/Sprites.h"
#include "shell/glue/Pointer.h"
#include "shell/glue/Screen.h"

// The kinds the random kind turns into (9, 17 and 11 name no kind: they give nothing);
// only the first RANDOM_BONUS_USED are drawn.
int16_t bonustable_for_random[RANDOM_BONUS_TABLE] = {
    BONUS_SLOW, BONUS_LIFE, BONUS_EXPLODE, BONUS_BAT_SMALL, BONUS_BAT_MEDIUM, BONUS_BAT_LARGE, BONUS_GUN, 9,
    BONUS_EVIL_BALL, BONUS_FREEZE, 17, BONUS_GROW, BONUS_INVADERS, BONUS_GRAVITY, 11, 0, 0, 0,
};

enum EMood { MOOD_NONE = -1, MOOD_SULK = 0, MOOD_CHEER = 1 };
static const int kNoCaption = -1;

// A slot whose kind is still to be drawn points at the corner of the capsule block.
static const int16_t kCapsuleDefaultX = SpriteRects::kCapsuleBlockX;
static const int16_t kCapsuleDefaultY = SpriteRects::kCapsuleBlockY;
static const float kCapsuleFromCentre = 16.0f;
static const int kExtraBallFromCorner = 8;
static const int32_t kPeriodFrames = 450;
static const int32_t kFreezeFrames = 100;

// Caption: one strip of the sprite collection, slid up to y 572 at x 174.
static const int kCaptionX = 174, kCaptionUp = 572, kCaptionGone = 599;
static const int kCaptionStep = 2, kCaptionFrames = 200;

// The monkeys' heads, where capsules and fruit are caught.
static const float kCatchLeftReach = 30.0f;
static const float kCatchTop = 465.0f, kCatchBottom = 545.0f;
static const float kCapsuleDepth = 10.0f;
static const float kFallenOut = kScreenHeight;

// ---- what each bonus does; x, y place the extra balls

// Slowing divides by the factor: multiplying by its inverse differs in the last bit for
// about a third of speeds, and every later frame of a game follows from them.
static void ScaleBallSpeeds(float factor, bool divide) {
    for (Ball &ball : allBalls) {
        if (!ball.active)
            continue;
        ball.vx = divide ? ball.vx / factor : ball.vx * factor;
        ball.vy = divide ? ball.vy / factor : ball.vy * factor;
    }
}

static void FloatBalls(short, short) {
    playerInfo.heavyBalls = false;
    playerInfo.lightBalls = true;
    playerInfo.lightBallsTimer = kPeriodFrames;
}

static void HeavyBalls(short, short) {
    playerInfo.lightBalls = false;
    playerInfo.heavyBalls = true;
    playerInfo.heavyBallsTimer = kPeriodFrames;
}

static void SlowBalls(short, short) { ScaleBallSpeeds(kBallSpeedFactor, true); }
static void FastBalls(short, short) { ScaleBallSpeeds(kBallSpeedFactor, false); }
static void ExtraLife(short, short) { playerInfo.lives += 1; }
static void ExplodeAll(short, short) { playerInfo.explodeAll = true; }
static void SmallBat(short, short) { curBat = BAT_SMALL; }
static void MediumBat(short, short) { curBat = BAT_MEDIUM; }
static void LargeBat(short, short) { curBat = BAT_LARGE; }
static void GunBat(short, short) { curBat = BAT_GUN; }
static void ExtraBall(short x, short y) { Level_AddBall(BALL_NORMAL, x, y); }
static void EvilBall(short x, short y) { Level_AddBall(BALL_EVIL, x, y); }

static void FreezeBat(short, short) {
    playerInfo.batFrozen = true;
    playerInfo.batFrozenTimer = kFreezeFrames;
}

static void ShrinkBat(short, short) { curBat = static_cast<int16_t>(curBat > BAT_SMALL ? curBat - 1 : BAT_SMALL); }

// the gun bat grows into the large one, as does the large bat itself
static void GrowBat(short, short) { curBat = static_cast<int16_t>(curBat + 1 >= BAT_GUN ? BAT_LARGE : curBat + 1); }

static void MarchingWall(short, short) {
    playerInfo.spaceInvaders = true;
    playerInfo.spaceInvadersTimer = kMarchFrames;
}

struct BonusKindInfo {
    int16_t kind;
    int8_t mood;                  // shown by the panel monkey when the capsule is released
    void (*effect)(short x, short y);
    void (*sound)();              // none: the new ball's monkey voice says it all
    int caption;                  // a SpriteRects::Caption, or kNoCaption
};

// Every kind that does something; any other kind releases nothing and does nothing.
// The random kind (23) has no row: it becomes a kind of bonustable_for_random.
// A kind's capsule picture is SpriteRects::CapsuleOf(kind); a kind without one is given
// the moment its brick breaks.
static const BonusKindInfo kBonusKinds[] = {
    {BONUS_FLOAT, MOOD_CHEER, FloatBalls, Sound_PlayABonus, SpriteRects::CAPTION_FLOAT},
    {BONUS_SLOW, MOOD_NONE, SlowBalls, Sound_PlayABonus, SpriteRects::CAPTION_SLOW_BALLS},
    {BONUS_LIFE, MOOD_CHEER, ExtraLife, Sound_PlayExtra, SpriteRects::CAPTION_EXTRA_LIFE},
    {BONUS_EXPLODE, MOOD_CHEER, ExplodeAll, Sound_PlayABonus, kNoCaption},
    {BONUS_BAT_SMALL, MOOD_SULK, SmallBat, Sound_PlaySmaller, SpriteRects::CAPTION_SMALL_BAT},
    {BONUS_BAT_MEDIUM, MOOD_NONE, MediumBat, Sound_PlayABonus, SpriteRects::CAPTION_MEDIUM_BAT},
    {BONUS_BAT_LARGE, MOOD_NONE, LargeBat, Sound_PlayBigger, SpriteRects::CAPTION_LARGE_BAT},
    {BONUS_GUN, MOOD_CHEER, GunBat, Sound_PlayABonus, SpriteRects::CAPTION_GUN},
    {BONUS_EXTRA_BALL, MOOD_NONE, ExtraBall, nullptr, kNoCaption},
    {BONUS_FAST, MOOD_NONE, FastBalls, Sound_PlayABonus, SpriteRects::CAPTION_FAST_BALLS},
    {BONUS_EVIL_BALL, MOOD_NONE, EvilBall, nullptr, kNoCaption},
    {BONUS_GRAVITY, MOOD_SULK, HeavyBalls, Sound_PlayABonus, SpriteRects::CAPTION_HEAVY_BALLS},
    {BONUS_FREEZE, MOOD_NONE, FreezeBat, Sound_PlayABonus, SpriteRects::CAPTION_FREEZE},
    {BONUS_SHRINK, MOOD_NONE, ShrinkBat, Sound_PlaySmaller, SpriteRects::CAPTION_SHRINK},
    {BONUS_GROW, MOOD_NONE, GrowBat, Sound_PlayBigger, SpriteRects::CAPTION_GROW},
    {BONUS_INVADERS, MOOD_SULK, MarchingWall, SoundPlay_SpaceInvaders, kNoCaption},
};

static const BonusKindInfo *FindKind(int kind) {
    for (const BonusKindInfo &k : kBonusKinds)
        if (k.kind == kind)
            return &k;
    return nullptr;
}

bool Bonus_InCatchZone(float x, float y, float depth) {
    return x + kCatchLeftReach >= batPosition && x <= batPosition + batWidth[curBat] && y <= kCatchBottom &&
           y + depth >= kCatchTop;
}

// A kind drawn at random that gives nothing, or gives its ball at once, leaves the
// slot without a capsule.
void Bonus_SetActiveBonus(long brick, short kind) {
    if (brick < 0 || brick >= MAX_BRICKS)
        return;
    const Brick &b = WallOfBricks[brick];
    BonusCapsule &c = allBonuses[brick];
    const BonusKindInfo *info = FindKind(kind);
    const SpriteRects::Capsule *capsule = SpriteRects::CapsuleOf(kind);
    if (info && !capsule) {
        c.active = false;
        Bonus_MonkeyGotBonus(kind, Level_ScreenCoord(b.left + kExtraBallFromCorner),
                             Level_ScreenCoord(b.top + kExtraBallFromCorner));
        return;
    }
    c.active = true;
    c.kind = kind;
    c.srcX = kCapsuleDefaultX;
    c.srcY = kCapsuleDefaultY;
    c.x = b.left + b.centreX - kCapsuleFromCentre;
    c.y = b.top + b.centreY - kCapsuleFromCentre;
    if (kind == BONUS_RANDOM) {
        const int r = KRandom::rand() % RANDOM_BONUS_USED;
        Bonus_SetActiveBonus(brick, bonustable_for_random[r]);
        return;
    }
    if (!info) {
        c.active = false;
        return;
    }
    c.srcX = static_cast<int16_t>(capsule->x);
    c.srcY = static_cast<int16_t>(capsule->y);
    if (info->mood != MOOD_NONE)
        gWinLose = info->mood == MOOD_CHEER;
}

void Bonus_MonkeyGotBonus(short kind, short x, short y) {
    Bonus_DisplayCaption(static_cast<short>(kind + 1));
    const BonusKindInfo *info = FindKind(kind);
    if (!info)
        return;
    info->effect(x, y);
    if (info->sound)
        info->sound();
}

void Bonus_DisplayCaption(short code) {
    tooltipsourceY = -1;
    Tooltipactive = false;
    const BonusKindInfo *info = FindKind(code - 1);
    if (!info || info->caption == kNoCaption)
        return;
    tooltipsourceY = SpriteRects::CaptionTop(static_cast<SpriteRects::Caption>(info->caption));
    Tooltipactive = true;
    timertooltip = 0;
}

// Rises 2 pixels a frame to y 572, stays 200 frames, sinks out again.
static void SlideCaption() {
    if (!Tooltipactive)
        return;
    if (timertooltip == 0) {
        if (tooltipY > kCaptionUp) {
            tooltipY -= kCaptionStep;
        } else {
            tooltipY = kCaptionUp;
            timertooltip = 1;
        }
        return;
    }
    timertooltip += 1;
    if (timertooltip <= kCaptionFrames)
        return;
    tooltipY += kCaptionStep;
    if (tooltipY >= kCaptionGone) {
        Tooltipactive = false;
        timertooltip = 0;
        tooltipY = kCaptionHiddenY;
    }
}

void Bonus_AnimateBonus() {
    for (BonusCapsule &c : allBonuses) {
        if (!c.active)
            continue;
        c.y += c.fallSpeed;
        if (c.y >= kFallenOut) {
            c.active = false;
            continue;
        }
        if (Bonus_InCatchZone(c.x, c.y, kCapsuleDepth)) {
            c.active = false;
            Bonus_MonkeyGotBonus(c.kind, 0, 0);
        }
    }
    SlideCaption();
}

void Bonus_DisplayBonus() {
    if (!surf_SpriteCollection)
        return;
    for (const BonusCapsule &c : allBonuses) {
        if (!c.active)
            continue;
        BlitTransparentSurface(surf_SpriteCollection, c.srcX, c.srcY, c.srcX + SpriteRects::kCapsuleW,
                               c.srcY + SpriteRects::kCapsuleH,
                               Level_ScreenCoord(c.x), Level_ScreenCoord(c.y));
    }
    if (Tooltipactive)
        BlitTransparentSurface(surf_SpriteCollection, SpriteRects::kCaptionX, tooltipsourceY,
                               SpriteRects::kCaptionX + SpriteRects::kCaptionW, tooltipsourceY + SpriteRects::kCaptionH,
                               kCaptionX, tooltipY);
}

void Bonus_ResetBonus() {
    Tooltipactive = false;
    timertooltip = 0;
    tooltipsourceY = -1;
    tooltipY = kCaptionHiddenY;
    for (int i = 0; i < MAX_BRICKS; i++) {
        const Brick &b = WallOfBricks[i];
        BonusCapsule &c = allBonuses[i];
        c.active = false;
        c.x = b.left + b.centreX - kCapsuleFromCentre;
        c.y = b.top + b.centreY - kCapsuleFromCentre;
        c.fallSpeed = static_cast<float>(1 + KRandom::rand() % 3);
    }
}

bool Bonus_LoadBonus() { return true; }
void Bonus_FreeBonus() {}


void BonusState_Reset(BonusState &s) { s = BonusState(); }

// The falling capsules; an inactive slot's leftovers count for nothing.
void BonusState_Hash(const BonusState &s, StateHash &h) {
    for (const BonusCapsule &c : s.allBonuses) {
        h.add(c.active);
        if (!c.active)
            continue;
        h.add(c.x);
        h.add(c.y);
        h.add(c.fallSpeed);
        h.add(c.kind);
    }
}
