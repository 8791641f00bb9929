// Bonus capsules from release to catch: every kind's picture, mood, effect, sound and
// caption; the bat-size rules; the kinds that give a ball at once; the random kind;
// the caption's slide; and the reset at each start.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "play/Sprites.h"
#include "tests/bonus/BonusFixtures.h"

using namespace bonustest;
using Effects = std::vector<std::string>;

namespace {

// The brick slot and the capsule slot share this index: releasing a bonus from brick 5 fills
// allBonuses[5].
const int kBrick = 5;
// With the 40 x 20 brick and a 32 x 32 capsule centred on it, a released capsule starts at 300 +
// 20 - 16 = 304, 100 + 10 - 16 = 94.
const float kBrickLeft = 300, kBrickTop = 100;   // centre offsets 20, 10

class BonusTest : public SoundedRules {
protected:
    // Tests that loop over cases call SetUp again for each case, so every case starts from a reset
    // game with three lives and no capsules or caption.
    void SetUp() override {
        // A fatal failure in the base SetUp, such as missing sound data, stops this SetUp here
        // instead of running on with unloaded effects.
        ASSERT_NO_FATAL_FAILURE(SoundedRules::SetUp());
        playerInfo.lives = 3;
        Bonus_ResetBonus();
    }
    // Releases kind from the brick and returns its capsule slot.
    BonusCapsule &Release(int kind) {
        BrickWithBonus(kBrick, kBrickLeft, kBrickTop, kind);
        Bonus_SetActiveBonus(kBrick, static_cast<short>(kind));
        // The capsule is found by the brick's index, not by a search, so callers can check it even
        // when no capsule was made.
        return allBonuses[kBrick];
    }
    // Puts the capsule just above the monkeys' heads and runs one capsule step.
    Effects Catch(BonusCapsule &c) {
        batPosition = c.x;
        // 455 is the highest y the catch zone accepts for a reach of 10, as
        // CatchZoneIsTheMonkeysHeads shows, so one step is enough to catch.
        c.y = 455;
        // EffectsOf stops every effect first, so the result holds only the sounds this capsule
        // step started.
        return EffectsOf(Bonus_AnimateBonus);
    }
    int ActiveBalls() {
        int n = 0;
        for (const Ball &b : allBalls)
            n += b.active;
        return n;
    }
};

// NONE leaves gWinLose as it was; SULK sets it false and CHEER sets it true, which is how the mood
// check below reads it.
enum Mood { NONE, SULK, CHEER };

// The picture of each kind is the sprite collection's (SpriteRects::CapsuleOf).
struct CapsuleCase {
    int kind;
    Mood mood;
    const char *sound;
    int caption;   // a SpriteRects::Caption, -1: none
    // Runs after the reset and before the release, to set up a state the kind must change; check
    // runs after the catch.
    std::function<void()> before;
    std::function<void()> check;
};

TEST_F(BonusTest, EveryCapsuleKindHasItsPictureMoodEffectSoundAndCaption) {
    // Set by the before lambdas and read by their check lambdas, which capture it by reference, so
    // both see the same ball.
    Ball *ball = nullptr;
    const std::vector<CapsuleCase> cases = {
        {BONUS_FLOAT, CHEER, "fruit_3.ogg", SpriteRects::CAPTION_FLOAT, [] { playerInfo.heavyBalls = true; },
         [] {
             EXPECT_TRUE(playerInfo.lightBalls);
             EXPECT_EQ(playerInfo.lightBallsTimer, 450);
             EXPECT_FALSE(playerInfo.heavyBalls);
         }},
        // divided to the last bit: for these speeds a multiplication by 1 / 1.5 rounds otherwise
        {BONUS_SLOW, NONE, "fruit_3.ogg", SpriteRects::CAPTION_SLOW_BALLS,
         [&] { ball = &fixture::PutBall(2, 400, 300, 1.21f, -0.61f); },
         [&] {
             EXPECT_EQ(ball->vx, 1.21f / 1.5f);
             EXPECT_EQ(ball->vy, -0.61f / 1.5f);
             EXPECT_NE(ball->vx, 1.21f * (1 / 1.5f));
         }},
        {BONUS_LIFE, CHEER, "extralife.ogg", SpriteRects::CAPTION_EXTRA_LIFE, nullptr,
         [] { EXPECT_EQ(playerInfo.lives, 4); }},
        {BONUS_EXPLODE, CHEER, "fruit_3.ogg", -1, nullptr, [] { EXPECT_TRUE(playerInfo.explodeAll); }},
        {BONUS_BAT_SMALL, SULK, "lower.ogg", SpriteRects::CAPTION_SMALL_BAT, nullptr,
         [] { EXPECT_EQ(curBat, BAT_SMALL); }},
        {BONUS_BAT_MEDIUM, NONE, "fruit_3.ogg", SpriteRects::CAPTION_MEDIUM_BAT, [] { curBat = BAT_GUN; },
         [] { EXPECT_EQ(curBat, BAT_MEDIUM); }},
        {BONUS_BAT_LARGE, NONE, "larger.ogg", SpriteRects::CAPTION_LARGE_BAT, nullptr,
         [] { EXPECT_EQ(curBat, BAT_LARGE); }},
        {BONUS_GUN, CHEER, "fruit_3.ogg", SpriteRects::CAPTION_GUN, nullptr, [] { EXPECT_EQ(curBat, BAT_GUN); }},
        {BONUS_FAST, NONE, "fruit_3.ogg", SpriteRects::CAPTION_FAST_BALLS,
         [&] { ball = &fixture::PutBall(2, 400, 300, 3, -3); },
         [&] {
             // The fast bonus multiplies each speed by 1.5: 3 becomes 4.5 and -3 becomes -4.5.
             EXPECT_FLOAT_EQ(ball->vx, 4.5f);
             EXPECT_FLOAT_EQ(ball->vy, -4.5f);
         }},
        {BONUS_GRAVITY, SULK, "fruit_3.ogg", SpriteRects::CAPTION_HEAVY_BALLS, [] { playerInfo.lightBalls = true; },
         [] {
             EXPECT_TRUE(playerInfo.heavyBalls);
             EXPECT_EQ(playerInfo.heavyBallsTimer, 450);
             EXPECT_FALSE(playerInfo.lightBalls);
         }},
        {BONUS_FREEZE, NONE, "fruit_3.ogg", SpriteRects::CAPTION_FREEZE, nullptr,
         [] {
             EXPECT_TRUE(playerInfo.batFrozen);
             EXPECT_EQ(playerInfo.batFrozenTimer, 100);
         }},
        {BONUS_SHRINK, NONE, "lower.ogg", SpriteRects::CAPTION_SHRINK, nullptr, [] { EXPECT_EQ(curBat, BAT_SMALL); }},
        {BONUS_GROW, NONE, "larger.ogg", SpriteRects::CAPTION_GROW, nullptr, [] { EXPECT_EQ(curBat, BAT_LARGE); }},
        {BONUS_INVADERS, SULK, "spaceinv.ogg", -1, nullptr,
         [] {
             EXPECT_TRUE(playerInfo.spaceInvaders);
             EXPECT_EQ(playerInfo.spaceInvadersTimer, 50);
         }},
    };
    for (const CapsuleCase &k : cases) {
        // a mood-less capsule must leave either mood alone
        for (bool moodBefore : {false, true}) {
            // A kind with a mood is only tried from the opposite mood, so the change is visible:
            // CHEER runs once from sulking, SULK once from cheering, and NONE runs from both.
            if (k.mood != NONE && moodBefore == (k.mood == CHEER))
                continue;
            SCOPED_TRACE("kind " + std::to_string(k.kind) + (moodBefore ? " cheering" : " sulking"));
            SetUp();
            if (k.before)
                k.before();
            // The mood is set after before(), so a before lambda cannot disturb the starting mood.
            gWinLose = moodBefore;
            BonusCapsule &c = Release(k.kind);
            ASSERT_TRUE(c.active);
            EXPECT_EQ(c.kind, k.kind);
            const SpriteRects::Capsule *picture = SpriteRects::CapsuleOf(k.kind);
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(c.srcX, picture->x);
            EXPECT_EQ(c.srcY, picture->y);
            EXPECT_FLOAT_EQ(c.x, kBrickLeft + 20 - 16);
            EXPECT_FLOAT_EQ(c.y, kBrickTop + 10 - 16);
            // The mood changes when the capsule is released, before it is caught.
            EXPECT_EQ(gWinLose, k.mood == NONE ? moodBefore : k.mood == CHEER);

            // Exactly one effect must start, and it must be the kind's own sound.
            EXPECT_EQ(Catch(c), Effects{k.sound});
            EXPECT_FALSE(c.active);
            k.check();
            EXPECT_EQ(Tooltipactive, k.caption >= 0);
            // With no caption, tooltipsourceY stays at -1; otherwise it is the caption's source
            // row.
            EXPECT_EQ(tooltipsourceY,
                      k.caption >= 0 ? SpriteRects::CaptionTop(SpriteRects::Caption(k.caption)) : -1);
        }
    }
}

// Size bonuses step one size at a time: grow takes small to medium, and shrink takes large to
// medium. They stop at the ends, and both grow and shrink take the gun bat to large.
TEST_F(BonusTest, BatSizeBonusesFromEveryBat) {
    struct Case {
        int kind, from, to;
    };
    const Case cases[] = {
        {BONUS_GROW, BAT_SMALL, BAT_MEDIUM}, {BONUS_GROW, BAT_LARGE, BAT_LARGE}, {BONUS_GROW, BAT_GUN, BAT_LARGE},
        {BONUS_SHRINK, BAT_SMALL, BAT_SMALL}, {BONUS_SHRINK, BAT_LARGE, BAT_MEDIUM}, {BONUS_SHRINK, BAT_GUN, BAT_LARGE},
        {BONUS_BAT_SMALL, BAT_GUN, BAT_SMALL}, {BONUS_GUN, BAT_SMALL, BAT_GUN},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE("kind " + std::to_string(k.kind) + " from bat " + std::to_string(k.from));
        curBat = static_cast<int16_t>(k.from);
        // Calls the catch handler directly, with no capsule, so only the bat size rule is tested.
        Bonus_MonkeyGotBonus(static_cast<short>(k.kind), 0, 0);
        EXPECT_EQ(curBat, k.to);
    }
}

TEST_F(BonusTest, ExtraBallKindsGiveTheirBallAtTheBrickAtOnce) {
    struct Case {
        int kind;
        EballType type;
    };
    for (const Case &k : {Case{BONUS_EXTRA_BALL, BALL_NORMAL}, Case{BONUS_EVIL_BALL, BALL_EVIL}}) {
        SCOPED_TRACE(k.kind);
        SetUp();
        // The fractional corner shows how the ball's position is derived: 300.6 + 8 comes out as
        // 308, not 308.6.
        BrickWithBonus(kBrick, 300.6f, 100.9f, k.kind);
        // A caption is shown first so that the test can see the ball kind remove it.
        Bonus_DisplayCaption(BONUS_LIFE + 1);
        const Effects played = EffectsOf([&] { Level_BreakBrick(kBrick); });
        EXPECT_FALSE(allBonuses[kBrick].active);
        // no ball was in play: the new one goes into slot 0, at the brick's left + 8, top + 8
        ASSERT_TRUE(allBalls[0].active);
        EXPECT_EQ(allBalls[0].type, k.type);
        EXPECT_FLOAT_EQ(allBalls[0].x, 308);
        EXPECT_FLOAT_EQ(allBalls[0].y, 108);
        EXPECT_EQ(ActiveBalls(), 1);
        ASSERT_FALSE(played.empty());
        // rfind with position 0 checks the prefix, so any effect whose name starts with "monkey"
        // passes.
        EXPECT_EQ(played.front().rfind("monkey", 0), 0u) << played.front();
        // a kind without a caption takes away the one showing
        EXPECT_FALSE(Tooltipactive);
    }
}

TEST_F(BonusTest, ExtraBallWithTenBallsInPlayDoesNothing) {
    // Fills every ball slot, so the extra-ball kind has nowhere to put its ball.
    for (int i = 0; i < MAX_BALLS; i++)
        fixture::PutBall(i, 200 + 40 * i, 300, 1, -1);
    const Ball before = allBalls[0];
    BrickWithBonus(kBrick, kBrickLeft, kBrickTop, BONUS_EXTRA_BALL);
    // With no free slot, the release plays nothing, leaves no capsule and leaves ball 0 untouched.
    const Effects played = EffectsOf([] { Bonus_SetActiveBonus(kBrick, BONUS_EXTRA_BALL); });
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(ActiveBalls(), MAX_BALLS);
    EXPECT_FLOAT_EQ(allBalls[0].x, before.x);
    EXPECT_FALSE(allBonuses[kBrick].active);
}

// A generator state whose next draw mod 15 picks entry `index` of the random table.
uint32_t StateDrawing(int index) {
    // Tries states from 1 upwards, resetting the generator before each trial so the draw tested is
    // the first one from s. The loop never ends if index is not below RANDOM_BONUS_USED.
    for (uint32_t s = 1;; s++) {
        KRandom::setState(s);
        if (KRandom::rand() % RANDOM_BONUS_USED == index)
            return s;
    }
}

TEST_F(BonusTest, RandomKindBecomesWhatItDraws) {
    struct Case {
        int index;
        int kind;
        bool capsule;
    };
    // entries 0 (slow), 8 (evil ball, at once), 7 and 14 (kinds that give nothing)
    const Case cases[] = {{0, BONUS_SLOW, true}, {8, BONUS_EVIL_BALL, false}, {7, 9, false}, {14, 11, false},
                          {13, BONUS_GRAVITY, true}};
    for (const Case &k : cases) {
        SCOPED_TRACE("entry " + std::to_string(k.index));
        SetUp();
        // Guards the case table against changes to the random table, so a failure names the entry
        // rather than a wrong kind.
        ASSERT_EQ(bonustable_for_random[k.index], k.kind);
        BrickWithBonus(kBrick, kBrickLeft, kBrickTop, BONUS_RANDOM);
        // The search used up a draw, so the found state is set again just before the release draws
        // from it.
        KRandom::setState(StateDrawing(k.index));
        Bonus_SetActiveBonus(kBrick, BONUS_RANDOM);
        const BonusCapsule &c = allBonuses[kBrick];
        EXPECT_EQ(c.active, k.capsule);
        if (k.capsule) {
            EXPECT_EQ(c.kind, k.kind);
        }
        EXPECT_EQ(ActiveBalls(), k.kind == BONUS_EVIL_BALL ? 1 : 0);
        if (k.kind == BONUS_EVIL_BALL) {
            EXPECT_EQ(allBalls[0].type, BALL_EVIL);
            EXPECT_FLOAT_EQ(allBalls[0].x, kBrickLeft + 8);
            EXPECT_FLOAT_EQ(allBalls[0].y, kBrickTop + 8);
        }
    }
}

TEST_F(BonusTest, KindsWithoutARowReleaseNothingAndDoNothing) {
    // Kind numbers the bonus code has no row for, including 0 and the out-of-range 300: none may
    // make a capsule, a sound or any change to the game.
    for (int kind : {0, 9, 11, 12, 17, 18, 19, 24, 300}) {
        SCOPED_TRACE(kind);
        SetUp();
        const int16_t bat = curBat;
        const PlayerInfo before = playerInfo;
        gWinLose = false;
        BonusCapsule &c = Release(kind);
        EXPECT_FALSE(c.active);
        EXPECT_TRUE(EffectsOf([&] { Bonus_MonkeyGotBonus(static_cast<short>(kind), 0, 0); }).empty());
        EXPECT_EQ(curBat, bat);
        EXPECT_EQ(playerInfo.lives, before.lives);
        EXPECT_FALSE(gWinLose);
        EXPECT_FALSE(Tooltipactive);
        EXPECT_EQ(ActiveBalls(), 0);
    }
}

TEST_F(BonusTest, CapsuleFallsAtItsSpeedAndIsLostAtTheBottom) {
    BonusCapsule &c = Release(BONUS_LIFE);
    // A fall speed of 3 moves the capsule 3 per step: from 596.5 it reaches 599.5 and stays, and
    // the next step to 602.5 loses it.
    c.fallSpeed = 3;
    batPosition = 700;   // far from the capsule's x
    const float start = c.y;
    Bonus_AnimateBonus();
    EXPECT_FLOAT_EQ(c.y, start + 3);
    c.y = 596.5f;
    Bonus_AnimateBonus();
    // Far from the bat, the lost capsule gives no life and shows no caption.
    EXPECT_TRUE(c.active);   // at 599.5
    Bonus_AnimateBonus();
    EXPECT_FALSE(c.active);
    EXPECT_EQ(playerInfo.lives, 3);
    EXPECT_FALSE(Tooltipactive);
}

TEST_F(BonusTest, CatchZoneIsTheMonkeysHeads) {
    struct Case {
        float x, y;
        bool caught;
    };
    // medium bat (71 wide) at 400; a capsule's catch reaches 10 below its top
    const Case cases[] = {
        {370, 500, true},  {369.9f, 500, false}, {471, 500, true},  {471.1f, 500, false},
        {420, 455, true},  {420, 454.9f, false}, {420, 545, true},  {420, 545.1f, false},
    };
    batPosition = 400;
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << k.x << ", " << k.y);
        EXPECT_EQ(Bonus_InCatchZone(k.x, k.y, 10), k.caught);
    }
    // 445 + 20 = 465, so a reach of 20 moves the top edge 10 higher than the capsule's 455 + 10.
    EXPECT_TRUE(Bonus_InCatchZone(420, 445, 20));   // fruit reaches 20 below its top
}

// Runs caption steps until it is hidden; returns the frames it spent at y 572.
int FramesAtTheTop() {
    int top = 0;
    // Capped at 1000 frames, so a caption that never hides ends the loop instead of hanging the
    // test.
    for (int frame = 0; frame < 1000 && Tooltipactive; frame++) {
        Bonus_AnimateBonus();
        top += tooltipY == 572;
    }
    return top;
}

TEST_F(BonusTest, CaptionRisesStaysAndSinks) {
    Bonus_DisplayCaption(BONUS_GUN + 1);
    ASSERT_TRUE(Tooltipactive);
    EXPECT_EQ(tooltipY, 600);
    for (int frame = 1; frame <= 14; frame++) {
        Bonus_AnimateBonus();
        // The caption rises 2 a frame: 14 frames take it from 600 to 572.
        EXPECT_EQ(tooltipY, 600 - 2 * frame);
    }
    // After its 200 frames at the top, it sinks back to 600, hides, and its timer returns to 0.
    EXPECT_EQ(FramesAtTheTop(), 200);   // after the frame that reached it
    EXPECT_FALSE(Tooltipactive);
    EXPECT_EQ(tooltipY, 600);
    EXPECT_EQ(timertooltip, 0);
}

TEST_F(BonusTest, CaptionInterruptedWhileSinkingRisesFromItsHeight) {
    Bonus_DisplayCaption(BONUS_GUN + 1);
    // Runs until the caption has sunk to 590, with its timer past the 200 top frames.
    while (!(tooltipY == 590 && timertooltip > 200))
        Bonus_AnimateBonus();
    // A new caption takes the freeze row (280) and restarts the timer, but it rises from 590
    // rather than from 600.
    Bonus_DisplayCaption(BONUS_FREEZE + 1);
    EXPECT_EQ(tooltipsourceY, 280);
    EXPECT_EQ(timertooltip, 0);
    EXPECT_EQ(tooltipY, 590);
    Bonus_AnimateBonus();
    EXPECT_EQ(tooltipY, 588);
    for (int i = 0; i < 8; i++)
        Bonus_AnimateBonus();
    // From 588, eight more steps of 2 reach 572, and then the full 200 frames at the top follow
    // again.
    EXPECT_EQ(tooltipY, 572);
    EXPECT_EQ(FramesAtTheTop(), 200);
}

TEST_F(BonusTest, ResetClearsCapsulesAndCaptionAndDrawsFallSpeeds) {
    // Brick 7 gets a bonus but no release; after the reset its capsule still sits over it.
    BrickWithBonus(7, 200, 50, BONUS_LIFE);
    Release(BONUS_GUN);
    Bonus_DisplayCaption(BONUS_GUN + 1);
    Bonus_AnimateBonus();
    Bonus_ResetBonus();
    EXPECT_FALSE(Tooltipactive);
    EXPECT_EQ(tooltipY, 600);
    EXPECT_EQ(tooltipsourceY, -1);
    // Indexed by fall speed 1 to 3, so entry 0 stays unused; every speed must appear somewhere
    // across the slots.
    bool seen[4] = {};
    for (const BonusCapsule &c : allBonuses) {
        EXPECT_FALSE(c.active);
        ASSERT_GE(c.fallSpeed, 1);
        ASSERT_LE(c.fallSpeed, 3);
        seen[static_cast<int>(c.fallSpeed)] = true;
    }
    EXPECT_TRUE(seen[1] && seen[2] && seen[3]);
    // Reset places each capsule centred over its brick: 200 + 20 - 16 = 204, 50 + 10 - 16 = 44.
    EXPECT_FLOAT_EQ(allBonuses[7].x, 200 + 20 - 16);
    EXPECT_FLOAT_EQ(allBonuses[7].y, 50 + 10 - 16);
}

} // namespace
