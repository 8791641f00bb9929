// The level source writer: every shipped source written back reads as the same level
// and compiles to the same map bytes, and bricks the grids cannot hold in their order
// (off the lattice, out of reading order, sharing cells, too many kinds) come back too.
#include "tests/support/LevelPlans.h"
#include "tests/support/TempFolder.h"
#include "tools/forge/common/BrickDesigns.h"
#include "tools/levelkit/BonusKinds.h"
#include "tools/levelkit/LevelSetFiles.h"
#include "tools/levelkit/LevelWriter.h"
#include "tools/levelkit/MapWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using testsupport::brick;
using testsupport::planOf;
using testsupport::shippedSources;

// Parses the text as "back.lvl". On failure the test is marked failed with the error and the text,
// but the partly read plan is still returned.
forge::LevelPlan readBack(const std::string &text) {
    forge::LevelPlan plan;
    std::string error;
    EXPECT_TRUE(forge::parseLevel(text, "back.lvl", plan, error)) << error << "\n" << text;
    return plan;
}

// Counts the occurrences of word in text. Each search restarts one character past the previous
// match, so overlapping matches are counted too.
size_t count(const std::string &text, const std::string &word) {
    size_t n = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++n;
    return n;
}

} // namespace

// Each shipped source goes through the same round trip: load it, write it, read it back, compare
// the plans and the map bytes, then write it again.
TEST(LevelWriter, EveryShippedSourceWrittenBackCompilesToTheSameMap) {
    const std::vector<std::string> sources = shippedSources();
    ASSERT_GE(sources.size(), 32u);
    size_t places = 0, bricks = 0;
    for (const std::string &path : sources) {
        SCOPED_TRACE(path);
        forge::LevelPlan plan;
        std::string error;
        // loadLevelFile reads a source from disk into the plan, and error explains any failure.
        ASSERT_TRUE(forge::loadLevelFile(path, plan, error)) << error;
        const std::string text = forge::writeLevelSource(plan);
        const forge::LevelPlan back = readBack(text);
        EXPECT_TRUE(forge::sameLevel(plan, back)) << text;
        // Equal plans must also give byte-identical maps, since buildMap output is what the game
        // ships.
        EXPECT_EQ(forge::buildMap(plan), forge::buildMap(back));
        EXPECT_EQ(back.notes, plan.notes);
        EXPECT_FALSE(plan.notes.empty()) << "every shipped level has a heading comment";
        // Writing the read-back plan must give the very same text. The writer's output is its own
        // fixed point.
        EXPECT_EQ(forge::writeLevelSource(back), text) << "writing is stable";
        // Searching for "\nplace " counts place lines that follow another line. The header always
        // comes first, so no place line starts the text.
        places += count(text, "\nplace ");
        bricks += plan.bricks.size();
    }
    // The shipped levels are drawn on grids, and so are they written back.
    EXPECT_LT(places * 20, bricks) << places << " place lines for " << bricks << " bricks";
}

TEST(LevelWriter, FirstLevelKeepsItsGrid) {
    forge::LevelPlan plan;
    std::string error;
    // The first shipped level is drawn as a single grid, and it must be written back as one, with
    // no place lines.
    ASSERT_TRUE(forge::loadLevelFile(std::string(ZUMBO_SOURCE_DIR) + "/tools/levels/01-first-light.lvl", plan, error));
    const std::string text = forge::writeLevelSource(plan);
    EXPECT_NE(text.find("grid 178 80\n"), std::string::npos) << text;
    // The key line pads the design name into a column, followed by the strength and the bonus
    // word.
    EXPECT_NE(text.find("\nkey 1 plank_yellow  1  large\n"), std::string::npos) << text;
    EXPECT_NE(text.find("# First Light"), std::string::npos) << text;
    EXPECT_EQ(text.find("\nplace "), std::string::npos) << text;
}

TEST(LevelWriter, BricksAGridCannotHoldInOrderComeBackInOrder) {
    std::vector<forge::PlacedBrick> manyKinds;
    // Each s gives three designs at strength s, so there are more design, strength and bonus
    // combinations than key symbols. The writer must fall back to place lines or several grids and
    // still keep the brick order.
    for (int s = 1; s <= 50; ++s) {   // 150 kinds: more than there are symbols
        manyKinds.push_back(brick("short_red", 170 + (s % 15) * 40, (s / 15) * 20, s));
        manyKinds.push_back(brick("short_blue", 170 + (s % 15) * 40, 100 + (s / 15) * 20, s, 3));
        manyKinds.push_back(brick("short_green", 170 + (s % 15) * 40, 200 + (s / 15) * 20, s, 8));
    }
    struct Case {
        const char *what;
        std::vector<forge::PlacedBrick> bricks;
        bool someGrid;   // at least one grid expected
    };
    // A grid is expected only where the bricks lie on a shared 20-pixel lattice without sharing
    // cells and in reading order. A right-to-left row, one plank moved to 301, planks 40 apart (so
    // each plank of 3 cells overlaps the next), duplicates and 30-pixel crates all force place
    // lines. An offset second lattice gets a grid of its own.
    const Case cases[] = {
        {"a row in reading order", {brick("plank", 180, 40), brick("plank", 240, 40), brick("plank", 300, 40)}, true},
        {"a row written right to left",
         {brick("plank", 300, 40), brick("plank", 240, 40), brick("plank", 180, 40)}, false},
        {"a brick above the ones before it",
         {brick("plank", 180, 60), brick("plank", 240, 60), brick("plank", 300, 60), brick("plank", 400, 20),
          brick("plank", 460, 20), brick("plank", 520, 20)},
         true},
        {"one brick off the lattice",
         {brick("plank", 180, 40), brick("plank", 240, 40), brick("plank", 301, 40), brick("plank", 380, 40)}, false},
        {"lattices of two origins",
         {brick("plank", 180, 40), brick("plank", 240, 40), brick("plank", 300, 40), brick("plank", 191, 85),
          brick("plank", 251, 85), brick("plank", 311, 85)},
         true},
        {"small crates, not on 20-pixel cells",
         {brick("crate_small", 180, 40), brick("crate_small", 210, 40), brick("crate_small", 240, 40)}, false},
        {"bricks sharing cells",
         {brick("plank", 180, 40), brick("plank", 220, 40), brick("plank", 260, 40), brick("plank", 300, 40)}, false},
        {"the same brick twice", {brick("crate", 200, 40), brick("crate", 200, 40), brick("crate", 240, 40)}, false},
        {"runs of one kind side by side and stacked",
         {brick("crate", 200, 40), brick("crate", 240, 40), brick("crate", 280, 60), brick("crate", 200, 80),
          brick("crate", 240, 80), brick("post", 320, 60), brick("post", 340, 60)},
         true},
        {"every bonus word",
         [] {
             // Builds one short_red brick per bonus kind, each 40 pixels apart, so every bonus
             // word must be written and read back.
             std::vector<forge::PlacedBrick> all;
             int x = 170;
             for (const forge::BonusKind &k : forge::kBonusKinds) {
                 all.push_back(brick("short_red", x, 40, 1, k.kind));
                 x += 40;
             }
             return all;
         }(),
         true},
        {"bricks outside the wall, even on negative places",
         {brick("plank", -40, -20), brick("plank", 20, -20), brick("plank", 900, 500), brick("stone", 700, 360, 999)},
         true},
        {"more kinds than symbols", manyKinds, true},
        {"no bricks at all", {}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const forge::LevelPlan plan = planOf(c.bricks);
        const std::string text = forge::writeLevelSource(plan);
        // Whatever layout the writer picks, the bricks must read back in the same order and with
        // the same fields.
        EXPECT_TRUE(forge::sameLevel(plan, readBack(text))) << text;
        EXPECT_EQ(text.find("\ngrid ") != std::string::npos, c.someGrid) << text;
    }
}

// Physics values are written in the shortest decimal that reads back to the same float.
// 7.99999952f becomes 7.9999995, 1e-7 takes exponent form, and whole values drop the point. The
// names are padded so the values line up.
TEST(LevelWriter, PhysicsAreWrittenShortAndExact) {
    struct Case {
        float gravity, maxSpeed, increment;
        const char *expected;
    };
    const Case cases[] = {
        {0.02f, 3.6f, 0.08f, "gravity   0.02\nmaxspeed  3.6\nincrement 0.08\n"},
        {0.0654321f, 7.99999952f, 0.0f, "gravity   0.0654321\nmaxspeed  7.9999995\nincrement 0\n"},
        {1e-7f, 2.0f, 1.0f, "gravity   1e-07\nmaxspeed  2\nincrement 1\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected);
        forge::LevelPlan plan = planOf({brick("plank", 200, 40)});
        plan.gravity = c.gravity;
        plan.maxSpeed = c.maxSpeed;
        plan.increment = c.increment;
        const std::string text = forge::writeLevelSource(plan);
        EXPECT_NE(text.find(c.expected), std::string::npos) << text;
        // sameLevel compares the floats exactly, so a rounded print would fail here.
        EXPECT_TRUE(forge::sameLevel(plan, readBack(text)));
    }
}

// Each change on its own must make sameLevel false and change the map bytes. Source lines and
// notes must not count.
TEST(LevelWriter, SameLevelLooksAtEverythingTheMapHolds) {
    const forge::LevelPlan base = planOf({brick("plank", 200, 40, 3, 8), brick("crate", 300, 40)});
    const std::vector<std::pair<const char *, void (*)(forge::LevelPlan &)>> changes = {
        {"island", [](forge::LevelPlan &p) { p.island = "island4.bmp"; }},
        {"music", [](forge::LevelPlan &p) { p.music = "tune6.ogg"; }},
        {"gravity by one bit", [](forge::LevelPlan &p) { p.gravity = std::nextafter(p.gravity, 1.0f); }},
        {"maxspeed", [](forge::LevelPlan &p) { p.maxSpeed = 5; }},
        {"increment", [](forge::LevelPlan &p) { p.increment = 0.2f; }},
        {"design", [](forge::LevelPlan &p) { p.bricks[0].design = forge::designByName("plank_red"); }},
        {"left", [](forge::LevelPlan &p) { p.bricks[0].left += 1; }},
        {"top", [](forge::LevelPlan &p) { p.bricks[1].top += 20; }},
        {"strength", [](forge::LevelPlan &p) { p.bricks[0].strength = 4; }},
        {"bonus", [](forge::LevelPlan &p) { p.bricks[0].bonus = forge::kNoBonus; }},
        {"order", [](forge::LevelPlan &p) { std::swap(p.bricks[0], p.bricks[1]); }},
        {"count", [](forge::LevelPlan &p) { p.bricks.pop_back(); }},
    };
    // same differs from base only in a source line and in notes, neither of which is written into
    // the map.
    forge::LevelPlan same = base;
    same.bricks[0].line = 99;
    same.notes = {"# notes are not part of the map"};
    EXPECT_TRUE(forge::sameLevel(base, same));
    for (const auto &[what, change] : changes) {
        SCOPED_TRACE(what);
        forge::LevelPlan other = base;
        change(other);
        EXPECT_FALSE(forge::sameLevel(base, other));
        EXPECT_NE(forge::buildMap(base), forge::buildMap(other)) << "the map tells them apart too";
    }
}
