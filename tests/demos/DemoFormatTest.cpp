// The demo text format (frames, run-length repeats, keys and pad by name, header checks
// with line numbers) and the state hash's reach over the simulation's tables.
#include <gtest/gtest.h>

#include "engine/KRandom.h"
#include "level/LevelFile.h"
#include "play/GameState.h"
#include "tools/demo/DemoFile.h"
#include "tools/demo/DemoState.h"

namespace {

// Frame builds a DemoFrame with the given x, the button and the listed keys set in its key bitset.
// y is fixed at 450 so every expected text line can read "x 450 ...". The pad fields keep their
// defaults, which the format writes as "-".
DemoFrame Frame(int x, bool button, std::initializer_list<int> keys = {}) {
    DemoFrame f;
    f.x = x;
    f.y = 450;
    f.button = button;
    for (int k : keys)
        f.keys.set(k);
    return f;
}

std::string Header(int frames) {
    return "level 2\nrandom 77\nframes " + std::to_string(frames) + "\n";
}

// Returns false as soon as Demo_Parse accepts the text. When it refuses, the error must also
// contain the reason, or an inner expectation fails. The caller's EXPECT_TRUE therefore checks the
// refusal, and this function checks its wording.
bool ParseFails(const std::string &text, const std::string &reason) {
    DemoFile d;
    std::string error;
    if (Demo_Parse(text, &d, &error))
        return false;
    EXPECT_NE(error.find(reason), std::string::npos) << error;
    return true;
}

// Eight frames go in: five equal ones, one with keys, the same pad frame twice and a last one
// equal to the first five. The last frame comes after different frames, so it cannot fold into the
// first run and must still come back as frame 7.
TEST(DemoFormat, FramesRoundTripWithRepeatsFolded) {
    DemoFile demo;
    demo.level = 9;
    demo.randomState = 0xFFFFFFFFu;
    for (int i = 0; i < 5; i++)
        demo.frames.push_back(Frame(300, false));
    demo.frames.push_back(Frame(310, true, {KEY_SPACE, KEY_LEFT}));
    DemoFrame pad = Frame(310, false, {KEY_9, KEY_ESCAPE});
    pad.padAxis = -1;
    pad.padButtons = 0x9;
    demo.frames.push_back(pad);
    demo.frames.push_back(pad);
    demo.frames.push_back(Frame(300, false));

    // In the expected strings the key list comes from the bitset, so it does not follow the order
    // Frame was given the keys (SPACE, LEFT became "LEFT,SPACE").
    const std::string text = Demo_Format(demo);
    // "repeat N" counts copies after the written line, not the total: five equal frames give one
    // line plus "repeat 4", and the pad frame twice gives "repeat 1".
    EXPECT_NE(text.find("300 450 0 - -\nrepeat 4\n"), std::string::npos) << text;
    EXPECT_NE(text.find("310 450 1 LEFT,SPACE -\n"), std::string::npos) << text;
    EXPECT_NE(text.find("310 450 0 ESCAPE,9 left+b0+b3\nrepeat 1\n"), std::string::npos) << text;

    DemoFile back;
    std::string error;
    // The formatted text must parse back to the same header and to frames equal field by field
    // under DemoFrame's ==.
    ASSERT_TRUE(Demo_Parse(text, &back, &error)) << error;
    EXPECT_EQ(back.level, 9);
    EXPECT_EQ(back.randomState, 0xFFFFFFFFu);
    ASSERT_EQ(back.frames.size(), demo.frames.size());
    for (size_t i = 0; i < demo.frames.size(); i++)
        EXPECT_TRUE(back.frames[i] == demo.frames[i]) << "frame " << i;
}

// Every key name must map back to its own number. "#n" names a key by number: "#24" is ESCAPE and
// "#93" is unknown. A bare "0" is the digit key, and the lowercase "space" is not a name. A number
// past the table gives an empty name.
TEST(DemoFormat, KeysGoByNameOrByNumber) {
    for (int k = 0; k < KEY_COUNT; k++)
        EXPECT_EQ(Demo_KeyByName(Demo_KeyName(k)), k) << Demo_KeyName(k);
    EXPECT_EQ(Demo_KeyByName("#24"), KEY_ESCAPE);
    EXPECT_EQ(Demo_KeyByName("0"), KEY_0);   // a digit key, not key number 0
    EXPECT_EQ(Demo_KeyByName("#93"), -1);
    EXPECT_EQ(Demo_KeyByName("space"), -1);
    EXPECT_STREQ(Demo_KeyName(KEY_COUNT), "");

    DemoFrame f;
    std::string error;
    // The fields are x, y, button, keys, pad. A negative y is accepted, "#4" is SPACE, "right"
    // makes padAxis 1 and "b2" sets bit 2, giving 0x4.
    ASSERT_TRUE(Demo_ParseFrame("12 -3 1 #4,UP right+b2", &f, &error)) << error;
    EXPECT_EQ(f.x, 12);
    EXPECT_EQ(f.y, -3);
    EXPECT_TRUE(f.button);
    EXPECT_TRUE(f.keys[KEY_SPACE] && f.keys[KEY_UP]);
    EXPECT_EQ(f.keys.count(), 2u);
    EXPECT_EQ(f.padAxis, 1);
    EXPECT_EQ(f.padButtons, 0x4);
}

// Refused in turn: a pad field left empty after a trailing space, a sixth field, a non-numeric x,
// a button other than 0 or 1, an unknown key name (the error names it), two axes, b4, and "up" as
// an axis.
TEST(DemoFormat, BadFramesAreRefusedWithTheReason) {
    DemoFrame f;
    std::string error;
    EXPECT_FALSE(Demo_ParseFrame("1 2 0 - ", &f, &error));
    EXPECT_FALSE(Demo_ParseFrame("1 2 0 - - extra", &f, &error));
    EXPECT_FALSE(Demo_ParseFrame("1x 2 0 - -", &f, &error));
    EXPECT_FALSE(Demo_ParseFrame("1 2 2 - -", &f, &error));
    EXPECT_FALSE(Demo_ParseFrame("1 2 0 SPACE,JUMP -", &f, &error));
    EXPECT_NE(error.find("JUMP"), std::string::npos);
    EXPECT_FALSE(Demo_ParseFrame("1 2 0 - left+right", &f, &error));
    EXPECT_FALSE(Demo_ParseFrame("1 2 0 - b4", &f, &error));
    EXPECT_FALSE(Demo_ParseFrame("1 2 0 - up", &f, &error));
}

TEST(DemoFormat, TheHeaderAndTheFrameCountMustAgree) {
    const std::string frame = "400 450 0 - -\n";
    // A file holding only a frame line has no header, so the error mentions the header.
    EXPECT_TRUE(ParseFails(frame, "header"));
    EXPECT_TRUE(ParseFails("frames 2\nlevel 1\nrandom 1\n" + frame + frame, "before \"frames\""));
    EXPECT_TRUE(ParseFails(Header(3) + frame + frame, "the header says 3 frames, the file holds 2"));
    EXPECT_TRUE(ParseFails(Header(1) + frame + frame, "line 5: more frames"));
    // "repeat" needs a frame before it to copy.
    EXPECT_TRUE(ParseFails(Header(4) + "repeat 2\n" + frame, "nothing to repeat"));
    // One frame plus four repeats makes 5, one more than the 4 the header allows.
    EXPECT_TRUE(ParseFails(Header(4) + frame + "repeat 4\n", "past the frame count"));
    EXPECT_TRUE(ParseFails(Header(2) + frame + "level 3\n" + frame, "after the frame count"));
    // Levels count from 1, so level 0 is refused. 4294967296 is 2^32, one past the largest random
    // state.
    EXPECT_TRUE(ParseFails("level 0\nrandom 1\nframes 1\n" + frame, "count from 1"));
    EXPECT_TRUE(ParseFails("level 1\nrandom 4294967296\nframes 1\n" + frame, "32 bits"));
    EXPECT_TRUE(ParseFails("level 1\nrandom 1\n", "no frame count"));

    DemoFile d;
    std::string error;
    // Accepted: a leading comment ending in CRLF, a blank line and an indented comment. One frame
    // plus "repeat 2" gives the 3 frames the header promises.
    EXPECT_TRUE(Demo_Parse("# made by hand\r\n" + Header(3) + "\n  # a comment\n" + frame + "repeat 2\n", &d,
                           &error))
        << error;
    EXPECT_EQ(d.frames.size(), 3u);
    EXPECT_EQ(d.level, 2);
    EXPECT_EQ(d.randomState, 77u);
}

// The hash follows every table a replay must reproduce, and nothing drawn only.
class DemoHash : public ::testing::Test {
protected:
    // Resets the game, makes ball 0 active at x 300, makes brick 5 visible and seeds KRandom with
    // 1, then keeps the hash of that state. Each test compares against this base.
    void SetUp() override {
        GameState_Reset(gGame);
        allBalls[0].active = true;
        allBalls[0].x = 300;
        WallOfBricks[5].visible = 1;
        KRandom::setState(1);
        base = Demo_HashGameState();
    }
    uint64_t base = 0;
};

TEST_F(DemoHash, MovesWithTheSimulation) {
    EXPECT_EQ(Demo_HashGameState(), base);
    // changed sets one field, hashes, then puts the old value back. The next check therefore
    // starts from the base state again, and a true result means the hash depends on that field.
    const auto changed = [&](auto &field, auto value) {
        const auto old = field;
        field = value;
        const bool differs = Demo_HashGameState() != base;
        field = old;
        return differs;
    };
    // Even a change of a thousandth in a float position must move the hash.
    EXPECT_TRUE(changed(allBalls[0].x, 300.001f));
    // Ball 3 is not one SetUp touched, yet its vertical speed still counts.
    EXPECT_TRUE(changed(allBalls[3].vy, 1.0f));
    EXPECT_TRUE(changed(allBalls[0].type, BALL_EVIL));
    EXPECT_TRUE(changed(WallOfBricks[5].visible, uint8_t(0)));
    EXPECT_TRUE(changed(WallOfBricks[199].hits, int16_t(1)));
    EXPECT_TRUE(changed(allBonuses[7].active, true));
    EXPECT_TRUE(changed(bullet[2].active, true));
    EXPECT_TRUE(changed(playerInfo.score, 10));
    EXPECT_TRUE(changed(playerInfo.lives, 2));
    EXPECT_TRUE(changed(playerInfo.batFrozenTimer, 5));
    EXPECT_TRUE(changed(batPosition, 401.0f));
    EXPECT_TRUE(changed(curBat, int16_t(BAT_GUN)));
    // Drawing one random number alone changes the hash, and reseeding with 1 restores it, so the
    // generator's state is part of the hash.
    KRandom::rand();
    EXPECT_NE(Demo_HashGameState(), base);
    KRandom::setState(1);
    EXPECT_EQ(Demo_HashGameState(), base);
}

TEST_F(DemoHash, IgnoresWhatIsOnlyDrawn) {
    // Animation ticks, source rectangles and an inactive capsule's position are drawing-only data,
    // and none of them may change the hash.
    allBalls[0].animTick = 3;
    allBalls[0].srcX = 40;
    WallOfBricks[5].explodeSrcX = 60;
    allBonuses[9].x = 250;   // an inactive capsule's leftovers
    EXPECT_EQ(Demo_HashGameState(), base);
    // Demo_HashLine writes the frame number, then the hash as "0x" and 16 zero-padded hex digits.
    EXPECT_EQ(Demo_HashLine(100, 0xabcull), "100 0x0000000000000abc");
}

} // namespace
