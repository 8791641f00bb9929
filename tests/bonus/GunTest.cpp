// The gun bat: a tap plays the whole shooting animation and fires once, held fire
// shoots every 22 frames, bullets kick balls, casings fly and bounce, the slot ring.
#include <gtest/gtest.h>

#include <vector>

#include "tests/bonus/BonusFixtures.h"

using namespace bonustest;

namespace {

// The picture is seven frames of this size across and four rows down, and SetUp sets gunShootMaxX
// and gunShootMaxY from that, so expected sheet offsets below are whole multiples of these values.
const int kFrameW = 90, kFrameH = 60;   // one frame of a 630 x 240 gun picture

// Each test starts with empty casing spin arrays, casing slot 0, step divider 0, these sheet
// sizes, the gun as the current bat and the bat at x 400.
class GunTest : public SoundedRules {
protected:
    void SetUp() override {
        // Stops SetUp when the base setup has already failed, so the gun state is never laid over
        // a half-built fixture.
        ASSERT_NO_FATAL_FAILURE(SoundedRules::SetUp());
        std::memset(cartanimX, 0, sizeof(cartanimX));
        std::memset(cartanimY, 0, sizeof(cartanimY));
        curCartouche = 0;
        // Tests that want a step on the very next Frame set this to 1. From 0, the animation
        // advances once every two Frames, as AnimationWalksTheSheetRowByRow checks.
        gunStepDivider = 0;
        gunShootWidth = kFrameW;
        gunShootHeight = kFrameH;
        gunShootMaxX = 7 * kFrameW;
        gunShootMaxY = 4 * kFrameH;
        curBat = BAT_GUN;
        batPosition = 400;
    }
    // One frame as the game runs it: the fire request, then the gun step while the
    // animation runs. Returns whether a shot was fired.
    bool Frame(bool fire) {
        // The request is made before the gun step, so a tap starts the animation and runs its
        // first step in the same Frame.
        if (fire)
            MainGame_FireRequest();
        const int16_t before = curCartouche;
        // A gunShootX of -1 means no animation is running, and then the gun step is skipped
        // entirely.
        if (gunShootX >= 0)
            MainGame_CalculateGun();
        // Each shot takes the next casing slot, so a change in curCartouche marks a shot even when
        // the ring wraps back to slot 0.
        return curCartouche != before;
    }
    int ActiveBullets() {
        int n = 0;
        for (const Bullet &b : bullet)
            n += b.active;
        return n;
    }
};

TEST_F(GunTest, OneTapPlaysTheWholeAnimationAndFiresOnceAtItsEighthStep) {
    std::vector<int> shots;
    int frames = 0, steps = 0, lastFrame = 0;
    const std::vector<std::string> played = EffectsOf([&] {
        // Frame 1 always runs because it carries the tap. The loop then runs until gunShootX
        // returns to -1, and the cap of 200 makes a stuck animation fail instead of hanging.
        for (int frame = 1; frame <= 200 && (frame == 1 || gunShootX >= 0); frame++) {
            if (Frame(frame == 1))
                shots.push_back(gunShootFrame);
            // Counts each change to a new non-zero frame. The step that ends the animation resets
            // the frame to 0, so it is not counted.
            steps += gunShootFrame != lastFrame && gunShootFrame != 0;
            lastFrame = gunShootFrame;
            frames = frame;
        }
    });
    EXPECT_EQ(shots, std::vector<int>{8});
    EXPECT_EQ(steps, 27);      // the 28th step ends the animation
    // 28 steps at two Frames per step give 56 Frames.
    EXPECT_EQ(frames, 56);
    EXPECT_EQ(gunShootX, -1);
    EXPECT_EQ(gunShootY, 0);
    EXPECT_EQ(gunShootFrame, 0);
    EXPECT_EQ(monkeys.frame, 0);
    EXPECT_EQ(played, std::vector<std::string>{"shoot.ogg"});
    EXPECT_EQ(ActiveBullets(), 1);
}

TEST_F(GunTest, AnimationWalksTheSheetRowByRow) {
    Frame(true);
    EXPECT_EQ(gunShootX, 0);
    EXPECT_EQ(gunShootY, 0);
    for (int step = 1; step <= 9; step++) {
        Frame(false);
        Frame(false);
        // Worked example: step 9 gives x = (9 % 7) * 90 = 180 and y = (9 / 7) * 60 = 60, the third
        // frame of the second row.
        EXPECT_EQ(gunShootX, (step % 7) * kFrameW) << step;
        EXPECT_EQ(gunShootY, (step / 7) * kFrameH) << step;
    }
}

TEST_F(GunTest, HeldFireShootsEveryTwentyTwoFrames) {
    std::vector<int> shotFrames;
    for (int frame = 1; frame <= 200; frame++)
        if (Frame(true))
            shotFrames.push_back(frame);
    ASSERT_GE(shotFrames.size(), 8u);
    for (size_t i = 1; i < shotFrames.size(); i++)
        EXPECT_EQ(shotFrames[i] - shotFrames[i - 1], 22) << i;
    // Because a request comes every Frame, the animation is started again before it reaches its
    // end.
    EXPECT_GE(gunShootX, 0);   // never runs to its end
}

TEST_F(GunTest, ShotThrowsABulletUpAndACasingLeft) {
    // Worked example: the bullet starts 27 to the right of the bat, 250.5 + 27 = 277.5. The casing
    // starts 12 to the right, 262.5.
    batPosition = 250.5f;
    gunShootX = 6 * kFrameW;
    // Frame 7 with divider 1 makes this Frame the step on to frame 8, which is where the shot is
    // fired.
    gunShootFrame = 7;
    gunStepDivider = 1;
    ASSERT_TRUE(Frame(false));
    const Bullet &b = bullet[0];
    EXPECT_TRUE(b.active);
    EXPECT_FLOAT_EQ(b.x, 277.5f);
    EXPECT_FLOAT_EQ(b.y, 449);
    EXPECT_FLOAT_EQ(b.vy, -16);
    const Casing &c = cartouche[0];
    EXPECT_TRUE(c.active);
    EXPECT_FLOAT_EQ(c.x, 262.5f);
    EXPECT_FLOAT_EQ(c.y, 465);
    EXPECT_EQ(curCartouche, 1);
}

TEST_F(GunTest, CasingSpeedsAreWholeNumbersInTheirRanges) {
    bool seenX[7] = {}, seenY[6] = {};
    for (int shot = 0; shot < 400; shot++) {
        gunShootX = 0;
        gunShootFrame = 7;
        gunStepDivider = 1;
        Frame(false);
        // The newest casing sits just before curCartouche. Adding MAX_SHOTS keeps the index
        // non-negative when curCartouche has wrapped to 0.
        const Casing &c = cartouche[(curCartouche + MAX_SHOTS - 1) % MAX_SHOTS];
        ASSERT_EQ(c.vx, static_cast<int>(c.vx));
        ASSERT_EQ(c.vy, static_cast<int>(c.vy));
        ASSERT_GE(c.vx, -6);
        ASSERT_LE(c.vx, -3);
        ASSERT_GE(c.vy, -5);
        ASSERT_LE(c.vy, -2);
        // Indexing by the negated speed uses entries 3 to 6 of seenX and 2 to 5 of seenY. After
        // 400 shots, every whole speed in each range is expected to appear.
        seenX[static_cast<int>(-c.vx)] = true;
        seenY[static_cast<int>(-c.vy)] = true;
    }
    EXPECT_TRUE(seenX[3] && seenX[4] && seenX[5] && seenX[6]);
    EXPECT_TRUE(seenY[2] && seenY[3] && seenY[4] && seenY[5]);
}

TEST_F(GunTest, EleventhShotReusesTheFirstSlot) {
    for (int shot = 0; shot < 11; shot++) {
        gunShootX = 0;
        gunShootFrame = 7;
        gunStepDivider = 1;
        // Shot k fires from bat x 200 + k. The eleventh shot (k = 10) overwrites slot 0 with 237,
        // while slot 1 still holds 228 from the second shot.
        batPosition = 200 + shot;
        Frame(false);
    }
    EXPECT_EQ(curCartouche, 1);
    EXPECT_FLOAT_EQ(bullet[0].x, 210 + 27);
    EXPECT_FLOAT_EQ(bullet[1].x, 201 + 27);
}

TEST_F(GunTest, BulletFliesUpAndLeavesAtTheTop) {
    bullet[3] = Bullet{300, 20, -16, true};
    MainGame_CalculateBullets();
    // 20 - 16 = 4 is still on screen. The next move to -12 is expected to deactivate the bullet.
    EXPECT_FLOAT_EQ(bullet[3].y, 4);
    EXPECT_TRUE(bullet[3].active);
    MainGame_CalculateBullets();
    EXPECT_FALSE(bullet[3].active);
}

TEST_F(GunTest, BulletKicksEveryBallItIsInside) {
    Ball &a = fixture::PutBall(0, 290, 180, 1, 2);
    Ball &evil = fixture::PutBall(4, 285, 175, 0, -1, BALL_EVIL);
    Ball &away = fixture::PutBall(6, 400, 180, 1, 2);
    bullet[0] = Bullet{300, 210, -16, true};   // at (300, 194) after its move
    MainGame_CalculateBullets();
    EXPECT_FALSE(bullet[0].active);
    // The normal ball's vy goes from 2 to 0. The evil ball's vy goes from -1 to -3, with
    // interference set for 16. The ball at x 400 is not touched.
    EXPECT_FLOAT_EQ(a.vy, 0);
    EXPECT_FLOAT_EQ(evil.vy, -3);
    EXPECT_TRUE(evil.interfere);
    EXPECT_EQ(evil.interfereTimer, 16);
    EXPECT_FALSE(a.interfere);
    EXPECT_FLOAT_EQ(away.vy, 2);
}

TEST_F(GunTest, BulletPointInsideABallIsHalfOpen) {
    struct Case {
        float x, y;
        bool kicked;
    };
    // ball at (290, 180), 20 x 20; the bullet moves 16 up before the test
    const Case cases[] = {{290, 196, true}, {309.9f, 215.9f, true}, {310, 200, false}, {300, 216, false},
                          {289.9f, 200, false}};
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << k.x << ", " << k.y);
        // Placing the ball again in each case resets its vy, so a kick from the previous case does
        // not carry over.
        Ball &ball = fixture::PutBall(0, 290, 180, 1, 2);
        bullet[0] = Bullet{k.x, k.y, -16, true};
        MainGame_CalculateBullets();
        EXPECT_EQ(ball.vy == 0, k.kicked);
    }
}

TEST_F(GunTest, CasingsFallBounceOffTheSidesAndLeaveAtTheBottom) {
    struct Case {
        float x, vx;
        float endX, endVx;
    };
    // The first two cases cross a side and come back with vx reversed. The third moves freely from
    // 400 to 397. In every case, vy goes from -3 to -2.6.
    const Case cases[] = {{173, -5, 170, 5}, {770, 4, 774, -4}, {400, -3, 397, -3}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.x);
        cartouche[2] = Casing{k.x, 300, k.vx, -3, true};
        MainGame_CalculateBullets();
        EXPECT_FLOAT_EQ(cartouche[2].x, k.endX);
        EXPECT_FLOAT_EQ(cartouche[2].vx, k.endVx);
        EXPECT_FLOAT_EQ(cartouche[2].y, 297);
        EXPECT_FLOAT_EQ(cartouche[2].vy, -2.6f);
    }
    cartouche[2] = Casing{400, 597, 0, 2, true};
    MainGame_CalculateBullets();
    EXPECT_FALSE(cartouche[2].active);
}

TEST_F(GunTest, BatHitStopsTheShootingAnimation) {
    Frame(true);
    for (int i = 0; i < 6; i++)
        Frame(false);
    ASSERT_GE(gunShootX, 0);
    // With gravity off, the bounce leaves vy at exactly minus the ball's speed of 3.
    gGravity = 0;
    Ball &b = fixture::PutBall(0, 420, 455, 0, 1);
    b.speed = 3;
    MainGame_CalculateBalls();
    EXPECT_FLOAT_EQ(b.vy, -3);
    EXPECT_EQ(gunShootX, -1);
    EXPECT_EQ(gunShootFrame, 0);
}

} // namespace
