// Fruit: thrown from a broken brick's centre with its kind's frames, animated once
// through its block and held on the last frame, bounced off the side walls, caught
// by the monkeys for 100 points, lost at the bottom.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "play/Sprites.h"
#include "tests/bonus/BonusFixtures.h"

using namespace bonustest;

namespace {

class FruitTest : public SoundedRules {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SoundedRules::SetUp());
        // Zero gravity keeps a fruit's vy constant unless a test sets gGravity.
        gGravity = 0;
        batPosition = 700;   // out of the way unless a test moves it
    }
    // A fruit of the given kind (by its first frame) flying from (x, y).
    Fruit &Fly(int slot, float x, float y, float vx, float vy) {
        // Spawning picks the kind and its frames; the position and speed are then overwritten so
        // each test controls the flight.
        fixture::PutBrick(slot, x, y, x + 40, y + 40);
        Bonus_SpawnFruit(slot);
        Fruit &f = fruitswall[slot];
        f.x = x;
        f.y = y;
        f.vx = vx;
        f.vy = vy;
        return f;
    }
};

TEST_F(FruitTest, SpawnStartsAtTheBrickCentreWithItsKindsFrames) {
    const SpriteRects::FruitBlock *kinds = SpriteRects::kFruit;   // each played from its first frame to its end
    std::set<int> seen;
    // Sixty spawns are expected to draw every fruit kind at least once, which the last check
    // needs.
    for (int i = 0; i < 60; i++) {
        fixture::PutBrick(i, 200, 100 + i, 260, 120 + i);   // centre 30, 10
        Bonus_SpawnFruit(i);
        const Fruit &f = fruitswall[i];
        ASSERT_TRUE(f.active);
        // Centred on the brick: 200 + 30 - 20 = 210, with the same 20 taken from the centre's y.
        EXPECT_FLOAT_EQ(f.x, 200 + 30 - 20);
        EXPECT_FLOAT_EQ(f.y, 100 + i + 10 - 20);
        EXPECT_LE(std::fabs(f.vx), 1.0f);
        EXPECT_LE(std::fabs(f.vy), 1.0f);
        EXPECT_GE(f.animDelay, 5);
        EXPECT_LE(f.animDelay, 12);
        EXPECT_EQ(f.animTick, 0);
        int kind = -1;
        for (int k = 0; k < SpriteRects::kFruitKinds; k++)
            if (f.srcX == kinds[k].x && f.srcY == kinds[k].y)
                kind = k;
        ASSERT_GE(kind, 0) << f.srcX << ", " << f.srcY;
        seen.insert(kind);
        EXPECT_EQ(f.frameWidth, kinds[kind].frameW);
        EXPECT_EQ(f.frameHeight, kinds[kind].frameH);
        EXPECT_EQ(f.startX, kinds[kind].x);
        // endX and endY lie one frame past the block's last column and row.
        EXPECT_EQ(f.endX, kinds[kind].x + kinds[kind].cols * kinds[kind].frameW);
        EXPECT_EQ(f.endY, kinds[kind].y + kinds[kind].rows * kinds[kind].frameH);
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(SpriteRects::kFruitKinds));
}

TEST_F(FruitTest, BlockPlaysOnceRowByRowThenHoldsItsLastFrame) {
    struct Case {
        int16_t srcX, srcY, w, h, endX, endY;
        size_t frames;
    };
    // (236-155)/27 = 3 columns and (171-87)/28 = 3 rows give 9 frames; 155/31 = 5 columns and
    // 135/45 = 3 rows give 15.
    const Case cases[] = {{155, 87, 27, 28, 236, 171, 9}, {0, 0, 31, 45, 155, 135, 15}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.frames);
        Fruit &f = Fly(3, 400, 100, 0, 0);
        f.srcX = f.startX = k.srcX;
        f.srcY = k.srcY;
        f.frameWidth = k.w;
        f.frameHeight = k.h;
        f.endX = k.endX;
        f.endY = k.endY;
        f.animDelay = 5;
        std::vector<std::pair<int, int>> shown{{f.srcX, f.srcY}};
        // 100 steps at a delay of 5 allow 20 frame changes, more than 15, so holding on the last
        // frame is seen.
        for (int frame = 0; frame < 5 * 20; frame++) {
            Bonus_MoveFruit(3);
            if (shown.back() != std::make_pair<int, int>(f.srcX, f.srcY))
                shown.push_back({f.srcX, f.srcY});
        }
        ASSERT_EQ(shown.size(), k.frames);
        // The second frame is the next column on the same row, so the block is played row by row.
        EXPECT_EQ(shown[1], std::make_pair(k.srcX + k.w, static_cast<int>(k.srcY)));
        EXPECT_EQ(shown.back(), std::make_pair(k.endX - k.w, k.endY - k.h));
        EXPECT_TRUE(f.active);
    }
}

TEST_F(FruitTest, SideWallsTurnTheFruitBack) {
    struct Case {
        float x, vx, endX, endVx;
    };
    // The walls hold x between 170 and 746. A fruit that would cross one is put on the wall with
    // vx reversed, while one at 300 just moves.
    const Case cases[] = {{171, -2, 170, 2}, {745, 2, 746, -2}, {300, -2, 298, -2}, {170.5f, -0.5f, 170, 0.5f}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.x);
        Fruit &f = Fly(4, k.x, 100, k.vx, 0);
        Bonus_MoveFruit(4);
        EXPECT_FLOAT_EQ(f.x, k.endX);
        EXPECT_FLOAT_EQ(f.vx, k.endVx);
    }
}

TEST_F(FruitTest, FallsUnderTheLevelsGravityAndIsLostBelowTheScreen) {
    gGravity = 0.05f;
    Fruit &f = Fly(5, 300, 100, 0, -1);
    Bonus_MoveFruit(5);
    // y moves by the old vy (100 - 1 = 99) before gravity adds 4 times gGravity to vy.
    EXPECT_FLOAT_EQ(f.y, 99);
    EXPECT_FLOAT_EQ(f.vy, -1 + 4 * 0.05f);
    f.y = 599;
    f.vy = 1;
    Bonus_MoveFruit(5);
    EXPECT_TRUE(f.active);   // exactly 600 stays
    // vy has grown to 1.2, so the fruit reaches 601.2 and is lost.
    Bonus_MoveFruit(5);
    EXPECT_FALSE(f.active);
}

TEST_F(FruitTest, CaughtFruitScoresAndPlaysTheFruitSound) {
    playerInfo.score = 40;
    Fruit &f = Fly(6, 420, 440, 0, 6);
    batPosition = 400;
    const auto played = EffectsOf([] { Bonus_MoveFruit(6); });
    EXPECT_FALSE(f.active);
    // A caught fruit adds 100 to the score, 40 + 100 = 140, and plays exactly one fruit_ effect.
    EXPECT_EQ(playerInfo.score, 140);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].rfind("fruit_", 0), 0u) << played[0];
}

} // namespace
