// The game's state as one value: the modules' names see gGame, a copy put back is the
// game it was, and a kept game's bytes read back whole while every damaged, foreign or
// impossible file is refused with its reason.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/StateHash.h"
#include "play/GameStateFile.h"
#include "tests/play/PlayFixtures.h"

namespace {

// Runs every part of gGame through GameState_Hash into a fresh StateHash and returns the result,
// so the tests can compare whole games by one number.
uint64_t HashOfGame() {
    StateHash h;
    GameState_Hash(gGame, h);
    return h.h;
}

// Each test starts from the reset game, so only what SomeGame sets differs from the defaults.
class GameStateTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::ResetGame(); }

    // A game with something in every module: balls, a brick, a capsule, fruit, a bullet,
    // the gun bat on level 7 with a score.
    static void SomeGame() {
        fixture::PutBall(0, 300, 200, 1.5f, -2.0f);
        fixture::PutBall(4, 350, 220, -1.0f, 2.0f, BALL_EVIL);
        // The brick stands with strength 3, and one hit is then set through the returned reference
        // so the hit count is kept too.
        fixture::PutBrick(12, 200, 100, 240, 120, 3).hits = 1;
        allBonuses[12].active = true;
        allBonuses[12].kind = BONUS_GUN;
        fruitswall[12].active = true;
        bullet[2].active = true;
        bullet[2].y = 300;
        curBat = BAT_GUN;
        batPosition = 321.5f;
        playerInfo.score = 4321;
        playerInfo.lives = 2;
        gCurrentLevel = 7;
        gunShootX = 71;
        monkeys.frame = 40;
    }
};

// The module names are read through gGame: after GameState_Reset(gGame), ball 4 is inactive, and
// one assignment of the kept copy brings every module back.
TEST_F(GameStateTest, ACopyPutBackIsTheGameItWas) {
    SomeGame();
    const GameState kept = gGame;
    const uint64_t hash = HashOfGame();
    GameState_Reset(gGame);
    // Resetting has to change the hash, or the equal hash after putting the copy back would prove
    // nothing.
    EXPECT_NE(HashOfGame(), hash);
    EXPECT_FALSE(allBalls[4].active);   // the names follow gGame
    gGame = kept;
    EXPECT_EQ(HashOfGame(), hash);
    EXPECT_EQ(allBalls[4].type, BALL_EVIL);
    EXPECT_EQ(playerInfo.score, 4321);
    EXPECT_EQ(monkeys.frame, 40);
}

TEST_F(GameStateTest, KeptBytesReadBackWhole) {
    SomeGame();
    // The second argument is the random state kept beside the game; the read hands it back through
    // the random out-parameter.
    const std::vector<uint8_t> bytes = GameStateFile_Write(gGame, 0xC0FFEEu);
    const uint64_t hash = HashOfGame();
    GameState read;
    uint32_t random = 0;
    std::string why;
    ASSERT_TRUE(GameStateFile_Read(bytes.data(), bytes.size(), &read, &random, &why)) << why;
    EXPECT_EQ(random, 0xC0FFEEu);
    // Writing the read game again gives the same bytes, so nothing the file holds is lost on the
    // way back.
    EXPECT_EQ(GameStateFile_Write(read, random), bytes);
    GameState_Reset(gGame);
    gGame = read;
    EXPECT_EQ(HashOfGame(), hash);
    EXPECT_EQ(gCurrentLevel, 7);
}

// A case either changes a copy of the game before it is written, to a value play never reaches, or
// damages the written bytes; the read must refuse the file with a reason that contains the
// expected words.
TEST_F(GameStateTest, AFileThatIsNoKeptGameOfThisBuildIsRefusedWithItsReason) {
    SomeGame();
    struct Case {
        const char *what;
        std::function<void(GameState &)> game;            // a game kept as no game reaches
        std::function<void(std::vector<uint8_t> &)> file; // the file damaged afterwards
        const char *reason;
    };
    const auto none = [](GameState &) {};
    const auto intact = [](std::vector<uint8_t> &) {};
    // As these cases treat the header, byte 0 marks the kind of file, byte 4 the format, byte 8
    // the size field and byte 13 the check, and 12 bytes are too few for a header.
    const Case cases[] = {
        {"empty", none, [](std::vector<uint8_t> &b) { b.clear(); }, "too short"},
        {"only part of the header", none, [](std::vector<uint8_t> &b) { b.resize(12); }, "too short"},
        {"another kind of file", none, [](std::vector<uint8_t> &b) { b[0] = 'P'; }, "not a kept game"},
        {"a later format", none, [](std::vector<uint8_t> &b) { b[4] += 1; }, "another version"},
        {"cut short", none, [](std::vector<uint8_t> &b) { b.pop_back(); }, "size"},
        {"longer", none, [](std::vector<uint8_t> &b) { b.push_back(0); }, "size"},
        {"its size field", none, [](std::vector<uint8_t> &b) { b[8] ^= 4; }, "size"},
        {"a byte of the game", none, [](std::vector<uint8_t> &b) { b[b.size() / 2] ^= 0x10; }, "damaged"},
        {"its check", none, [](std::vector<uint8_t> &b) { b[13] ^= 1; }, "damaged"},
        {"level 0", [](GameState &g) { g.loop.gCurrentLevel = 0; }, intact, "level"},
        {"a fifth bat", [](GameState &g) { g.bat.curBat = BAT_KINDS; }, intact, "bat kind"},
        {"a bat nowhere", [](GameState &g) { g.bat.batPosition = NAN; }, intact, "not a number"},
        {"a wheel nowhere", [](GameState &g) { g.bat.singeAnim = INFINITY; }, intact, "not a number"},
        {"an eleventh cartridge", [](GameState &g) { g.gun.curCartouche = MAX_SHOTS; }, intact, "cartridge"},
        {"a ball of no kind", [](GameState &g) { g.balls.allBalls[9].type = EballType(2); }, intact, "ball's kind"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case changes its own copy, so no case carries into the next.
        GameState game = gGame;
        c.game(game);
        std::vector<uint8_t> bytes = GameStateFile_Write(game, 1);
        c.file(bytes);
        GameState read;
        // These sentinels must survive a refused read, which shows that a failed read writes
        // nothing to either out-parameter.
        read.player.playerInfo.score = -5;
        uint32_t random = 77;
        std::string why;
        EXPECT_FALSE(GameStateFile_Read(bytes.data(), bytes.size(), &read, &random, &why));
        // The check only looks for the words inside the reason, so the full message can say more.
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        EXPECT_EQ(read.player.playerInfo.score, -5);   // nothing of it taken
        EXPECT_EQ(random, 77u);
    }
}

} // namespace
