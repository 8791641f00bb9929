// The ball step: the held ball and its launch, side walls and top, loss, the bat band
// with speed growth and hit offset, the gravity periods, the minimum speed, the
// animation, extra balls, and ball against ball.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "tests/play/PlayFixtures.h"

namespace {

class Balls : public ::testing::Test {
protected:
    void SetUp() override { testsupport::ResetGame(); }
    // One ball step for every slot.
    // One frame: its input read as the flip before it reads it, then the ball step.
    void step() {
        KInput::readFrameInput();
        MainGame_CalculateBalls();
    }
};

TEST_F(Balls, HeldBallRestsOnTheBatUntilAClickDropsIt) {
    InitTheBalls();
    Ball &b = allBalls[0];
    EXPECT_EQ(b.type, BALL_HELD);
    EXPECT_FLOAT_EQ(b.y, 425);
    EXPECT_GE(b.x, batPosition);
    EXPECT_LT(b.x, batPosition + 71 - 20);
    EXPECT_TRUE(playerInfo.heavyBalls);
    EXPECT_EQ(playerInfo.heavyBallsTimer, 99999);
    for (int i = 1; i < MAX_BALLS; i++)
        EXPECT_FALSE(allBalls[i].active);

    // it falls onto the monkeys' heads and bounces there, following the bat
    bool bounced = false;
    for (int frame = 0; frame < 200; frame++) {
        batPosition = 300.0f + frame % 7;
        step();
        bounced |= b.vy == -1.4f;
        EXPECT_FLOAT_EQ(b.x, batPosition + 20);
        EXPECT_LE(b.y + b.height, 481.0f + 1);
    }
    EXPECT_TRUE(bounced);
    EXPECT_EQ(b.type, BALL_HELD);

    Headless::setMouseButton(true);
    b.y = 300;
    b.vy = 0;
    step();
    EXPECT_EQ(b.type, BALL_NORMAL);
    EXPECT_FALSE(playerInfo.heavyBalls);
    EXPECT_EQ(playerInfo.heavyBallsTimer, 0);
    EXPECT_NEAR(b.y, 302.16f, 1e-4);   // launched down at 2 and moved in the same frame
    EXPECT_FLOAT_EQ(std::fabs(b.vx), 1.0f);   // -1, 1, or 0.2 raised to the minimum speed
}

TEST_F(Balls, SpaceLaunchesTooAndZeroSidewaysBecomesAFifth) {
    // With the generator at 1, rand() mod 3 - 1 for the launch draws after the held
    // ball's position; find a state where it draws 0.
    bool sawFifth = false;
    for (uint32_t seed = 1; seed < 40 && !sawFifth; seed++) {
        testsupport::ResetGame();
        KRandom::setState(seed);
        InitTheBalls();
        Headless::setKey(KEY_SPACE, true);
        const uint32_t before = KRandom::getState();
        KRandom::setState(before);
        const int draw = KRandom::rand() % 3 - 1;
        KRandom::setState(before);
        allBalls[0].y = 300;
        step();
        ASSERT_EQ(allBalls[0].type, BALL_NORMAL);
        if (draw == 0) {
            sawFifth = true;
            EXPECT_FLOAT_EQ(allBalls[0].vx, 1.0f);   // 0.2, then the minimum speed
        }
    }
    EXPECT_TRUE(sawFifth);
}

TEST_F(Balls, SideWallsAndTop) {
    struct Case {
        const char *what;
        float x, y, vx, vy;
        float wantX, wantY, wantVx, wantVy;
    } cases[] = {
        {"left wall, not clamped", 171, 200, -2, 2, 171, 202, 2, 2},
        {"right wall: the bounce brings it in", 764, 200, 3, 2, 764, 202, -3, 2},
        {"right wall: set back to 785 - width", 790, 200, 2, 2, 765, 202, -2, 2},
        {"top: comes back with its new speed as y", 300, 1, 1.5f, -3, 301.5f, 3, 1.5f, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::ResetGame();
        Ball &b = fixture::PutBall(0, c.x, c.y, c.vx, c.vy);
        step();
        EXPECT_FLOAT_EQ(b.x, c.wantX);
        EXPECT_FLOAT_EQ(b.y, c.wantY);
        EXPECT_FLOAT_EQ(b.vx, c.wantVx);
        EXPECT_FLOAT_EQ(b.vy, c.wantVy);
    }
}

TEST_F(Balls, BallLostBelowTheScreen) {
    Ball &b = fixture::PutBall(0, 300, 598, 1, 3);
    gWinLose = true;
    step();
    EXPECT_FALSE(b.active);
    EXPECT_FALSE(gWinLose);
    EXPECT_TRUE(MainGame_IsGameOver());
}

TEST_F(Balls, BatBandSendsTheBallUpWithGrowingSpeed) {
    batPosition = 400;
    Ball &b = fixture::PutBall(0, 425, 450, 0, 4);   // bottom reaches 474: in the band
    b.speed = 4.8f;
    inactivityTimer = 50;
    gWinLose = false;
    gunShootX = 3;
    step();
    EXPECT_FLOAT_EQ(b.vy, -4.8f);
    EXPECT_FLOAT_EQ(b.speed, 5.0f);   // 4.8 + 0.5, capped at 5
    EXPECT_FLOAT_EQ(b.y, 452);
    EXPECT_EQ(inactivityTimer, 0);
    EXPECT_TRUE(gWinLose);
    EXPECT_EQ(gunShootX, -1);
    EXPECT_EQ(gunShootFrame, 0);
    // the next hit gives the capped speed
    b.y = 450;
    b.vy = 4;
    step();
    EXPECT_FLOAT_EQ(b.vy, -5.0f);
}

TEST_F(Balls, BandEdgesAndBatEnds) {
    struct Case {
        const char *what;
        float x, bottomAfterMove;
        bool hit;
    } cases[] = {
        {"bottom at 473", 420, 473, true},
        {"bottom at 481", 420, 481, true},
        {"bottom at 472", 420, 472, false},
        {"bottom at 482", 420, 482, false},
        {"just inside the left end", 390.5f, 476, true},
        {"at the left end", 390, 476, false},
        {"just inside the right end", 480.5f, 476, true},
        {"at the right end", 481, 476, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::ResetGame();
        batPosition = 400;
        Ball &b = fixture::PutBall(0, c.x, c.bottomAfterMove - 20 - 2, 0, 2);
        b.vx = 0;
        step();
        EXPECT_EQ(b.vy < 0, c.hit);
    }
}

TEST_F(Balls, HitOffsetSetsSidewaysSpeedAndMonkeyLoop) {
    struct Case {
        float x;
        float wantVx;
        int wantLoop;
    } cases[] = {
        // offset = 100 * ((x - 400) + 10) / 71 - 50
        {392, 100.0f * 2 / 71 / 15 - 50.0f / 15, 0},
        {420, (100.0f * 30 / 71 - 50) / 15, 1},
        {470, (100.0f * 80 / 71 - 50) / 15, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.x);
        testsupport::ResetGame();
        batPosition = 400;
        Ball &b = fixture::PutBall(0, c.x, 452, 0, 2);
        b.vx = 0;
        step();
        ASSERT_LT(b.vy, 0);
        EXPECT_NEAR(b.vx + 0.0f, std::fabs(c.wantVx) <= 1 ? (c.wantVx <= 0 ? -1.0f : 1.0f) : c.wantVx, 1e-4);
        EXPECT_EQ(monkeys.frame, monkeys.loopStart[c.wantLoop]);
        EXPECT_EQ(monkeys.lastFrame, monkeys.loopEnd[c.wantLoop]);
    }
    // exactly in the middle: 0.05, which the minimum speed turns into +1
    testsupport::ResetGame();
    batPosition = 400;
    Ball &b = fixture::PutBall(0, 400 + 35.5f - 10, 452, 0, 2);
    step();
    EXPECT_FLOAT_EQ(b.vx, 1.0f);
}

TEST_F(Balls, GravityPeriodsAndMinimumSpeed) {
    gGravity = 0.05f;
    // heavy: pulled down by 8 g per frame, at most the maximum speed
    Ball &b = fixture::PutBall(0, 300, 100, 2, 0.5f);
    playerInfo.heavyBalls = true;
    playerInfo.heavyBallsTimer = 3;
    step();
    EXPECT_FLOAT_EQ(b.vy, 0.9f);
    step();
    EXPECT_FLOAT_EQ(b.vy, 1.3f);
    b.vy = 0.3f;
    step();   // the period ends: a slow ball gets at least 1
    EXPECT_FALSE(playerInfo.heavyBalls);
    EXPECT_FLOAT_EQ(b.vy, 1.0f);

    // light: pushed up by 10 g, then 50 frames of heavy
    b.vy = 2;
    playerInfo.lightBalls = true;
    playerInfo.lightBallsTimer = 2;
    step();
    EXPECT_FLOAT_EQ(b.vy, 1.5f);
    step();
    EXPECT_FALSE(playerInfo.lightBalls);
    EXPECT_TRUE(playerInfo.heavyBalls);
    EXPECT_EQ(playerInfo.heavyBallsTimer, 50);

    // no period: both speeds at least 1
    testsupport::ResetGame();
    Ball &c = fixture::PutBall(0, 300, 100, 0.5f, -0.2f);
    step();
    EXPECT_FLOAT_EQ(c.vx, 1.0f);
    EXPECT_FLOAT_EQ(c.vy, -1.0f);
    c.vx = -0.0f;
    c.vy = 0.0f;
    step();
    EXPECT_FLOAT_EQ(c.vx, -1.0f);
    EXPECT_FLOAT_EQ(c.vy, -1.0f);
}

TEST_F(Balls, PeriodTimersAreSharedByAllMovingBalls) {
    gGravity = 0.05f;
    for (int i = 0; i < 3; i++)
        fixture::PutBall(i, 200 + 100 * i, 100, 2, 2);
    playerInfo.heavyBalls = true;
    playerInfo.heavyBallsTimer = 2;
    step();
    EXPECT_FALSE(playerInfo.heavyBalls);
    EXPECT_FLOAT_EQ(allBalls[0].vy, 2.4f);
    EXPECT_FLOAT_EQ(allBalls[1].vy, 2.4f);
    EXPECT_FLOAT_EQ(allBalls[2].vy, 2.0f);   // the period ended before its turn
}

TEST_F(Balls, AnimationStepsEveryFiveFramesThroughTheSheet) {
    Ball &b = fixture::PutBall(0, 300, 100, 1.5f, 1.5f);
    b.sheetWidth = 40;
    b.sheetHeight = 40;
    std::vector<std::pair<int, int>> seen;
    for (int i = 0; i < 25; i++) {
        step();
        seen.emplace_back(b.srcX, b.srcY);
    }
    EXPECT_EQ(seen[3], std::make_pair(0, 0));
    EXPECT_EQ(seen[4], std::make_pair(20, 0));
    EXPECT_EQ(seen[9], std::make_pair(0, 20));
    EXPECT_EQ(seen[14], std::make_pair(20, 20));
    EXPECT_EQ(seen[19], std::make_pair(0, 0));
}

TEST_F(Balls, ExtraBallsFillTheFirstFreeSlot) {
    fixture::PutBall(0, 300, 100, 1, 1);
    Level_AddBall(BALL_EVIL, 250, 90);
    Ball &e = allBalls[1];
    ASSERT_TRUE(e.active);
    EXPECT_EQ(e.type, BALL_EVIL);
    EXPECT_EQ(e.width, 27);
    EXPECT_EQ(e.height, 26);
    EXPECT_EQ(e.centreX, 13);
    EXPECT_FLOAT_EQ(e.x, 250);
    EXPECT_GE(e.vx, -1.0f);
    EXPECT_LT(e.vx, 1.0f);
    EXPECT_GE(e.vy, 1.0f);
    EXPECT_LT(e.vy, 2.0f);
    EXPECT_FLOAT_EQ(e.speed, 1.5f);
    for (int i = 2; i < MAX_BALLS; i++)
        Level_AddBall(BALL_NORMAL, 300, 100);
    const uint32_t state = KRandom::getState();
    Level_AddBall(BALL_NORMAL, 300, 100);   // no free slot: nothing, no draw
    EXPECT_EQ(KRandom::getState(), state);
    // out of range: ignored, every slot left as it was (a clamp into the table would change
    // a slot; a write outside it is what the sanitizer run of this test looks for)
    std::vector<unsigned char> before(reinterpret_cast<unsigned char *>(allBalls),
                                      reinterpret_cast<unsigned char *>(allBalls) + sizeof(allBalls));
    for (short index : {static_cast<short>(MAX_BALLS), static_cast<short>(-1)}) {
        InitBall(index, 1, 1, 1, 1, BALL_NORMAL);
        EXPECT_EQ(std::memcmp(before.data(), allBalls, sizeof(allBalls)), 0) << index;
    }
}

TEST_F(Balls, BallAgainstBallExchangesAlongTheNormal) {
    Ball &a = fixture::PutBall(0, 300, 200, 2, 0);
    Ball &b = fixture::PutBall(1, 315, 200, -1, 0);   // centres 15 apart on x
    MainGame_BallCollideBall(0, 1);
    // a speeds up to 2.2, then the x components are exchanged: r = -3
    EXPECT_FLOAT_EQ(a.vx, 2.2f - 3.0f);
    EXPECT_FLOAT_EQ(b.vx, -1.0f + 3.0f);
    EXPECT_FLOAT_EQ(a.vy, 0.0f);   // doubled, still 0
    EXPECT_FLOAT_EQ(b.y, 200);

    testsupport::ResetGame();
    Ball &far1 = fixture::PutBall(0, 300, 200, 2, 0);
    Ball &far2 = fixture::PutBall(1, 317, 200, -1, 0);   // 17 apart: 289 > 270
    MainGame_BallCollideBall(0, 1);
    EXPECT_FLOAT_EQ(far1.vx, 2);
    EXPECT_FLOAT_EQ(far2.vx, -1);
}

TEST_F(Balls, CloseBallsAreLiftedAndEvilContactInterferes) {
    Ball &a = fixture::PutBall(0, 300, 200, 1, 2);
    Ball &b = fixture::PutBall(1, 305, 203, 1, -2, BALL_EVIL);   // centres 8, 6 apart: 100
    MainGame_BallCollideBall(0, 1);
    EXPECT_FLOAT_EQ(b.y, 203);   // 100 is not below 80
    EXPECT_TRUE(a.interfere);
    EXPECT_EQ(a.interfereTimer, 16);
    EXPECT_FALSE(b.interfere);

    testsupport::ResetGame();
    Ball &c = fixture::PutBall(0, 300, 200, 1, 0.5f);
    Ball &d = fixture::PutBall(1, 300, 200, -1, 2);   // the very same centre
    MainGame_BallCollideBall(0, 1);
    EXPECT_FLOAT_EQ(d.y, 180);
    EXPECT_FLOAT_EQ(c.vx, 1.1f);
    EXPECT_FLOAT_EQ(c.vy, 1.1f);   // 0.55, slow: doubled
    EXPECT_FLOAT_EQ(d.vx, -1);
    EXPECT_TRUE(std::isfinite(c.vx) && std::isfinite(d.vy));
}

TEST_F(Balls, ExchangeKeepsTheSumOfSidewaysSpeeds) {
    Ball &a = fixture::PutBall(0, 300, 200, 1.5f, -2.5f);
    Ball &b = fixture::PutBall(1, 309, 211, -0.5f, 3.0f);
    MainGame_BallCollideBall(0, 1);
    // a was sped up by a tenth first; after that the pair keeps its sum
    EXPECT_NEAR(a.vx + b.vx, 1.65f - 0.5f, 1e-5);
    EXPECT_LT(b.vx, -0.5f);   // b takes a share of the relative speed along the normal
}

} // namespace
