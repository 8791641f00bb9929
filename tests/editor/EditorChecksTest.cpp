// Every check of the level compiler surfaces in the editor: each fault made on a sound
// level is found, marked on the bricks (or the setting) it is about, and listed; and the
// editor's problems are the forge's own messages.
#include "tests/editor/EditorFixtures.h"
#include "tools/editor/EditorChecks.h"
#include "tools/levelkit/BonusKinds.h"

#include <gtest/gtest.h>

using editortest::brick;

namespace {

// Fault is one way to break the sound level. It holds the function that makes the break, the text
// its problem must contain, and the bricks the problem must mark, in the listed order. setting is
// the setting name, or "" when the problem is about bricks only.
struct Fault {
    const char *what;
    void (*make)(forge::LevelPlan &);
    const char *text;              // in the problem's text
    std::vector<int> bricks;       // the bricks it marks
    const char *setting;           // or the setting it is about
};

const Fault kFaults[] = {
    {"brick outside the wall", [](forge::LevelPlan &p) { p.bricks[2].left = 760; }, "leaves the wall area", {2}, ""},
    {"brick below the wall", [](forge::LevelPlan &p) { p.bricks[3].top = 350; }, "leaves the wall area", {3}, ""},
    {"two bricks overlap", [](forge::LevelPlan &p) { p.bricks[1].left = 200; }, "brick overlaps the plank_red at 178,40", {1, 0}, ""},
    {"look does not match strength", [](forge::LevelPlan &p) { p.bricks[3].strength = 20; },
     "does not look like a brick of strength 20", {3}, ""},
    {"strength beyond stone", [](forge::LevelPlan &p) { p.bricks[3].strength = 1200; }, "outside 0..999", {3}, ""},
    {"bonus that does not exist", [](forge::LevelPlan &p) { p.bricks[0].bonus = 9; }, "bonus kind 9", {0}, ""},
    {"more than 200 bricks",
     [](forge::LevelPlan &p) {
         // The 200 short_red bricks go in rows of 15, 40 apart, from y 80, after the sound level's
         // 4 bricks, making 204. Only the four past the limit, indices 200..203, are marked.
         for (int i = 0; i < 200; ++i)
             p.bricks.push_back(brick("short_red", 170 + (i % 15) * 40, 80 + (i / 15) * 20));
     },
     "204 bricks; a level holds at most 200", {200, 201, 202, 203}, ""},
    {"nothing to break", [](forge::LevelPlan &p) { p.bricks = {brick("stone", 400, 200, 999)}; },
     "no brick the level waits for", {}, ""},
    {"marching wall down to the monkeys",
     [](forge::LevelPlan &p) {
         // The marching and surprise bricks plus brick 3 lowered to top 340 (bottom 380) make the
         // problem. It marks the lowest brick first, then the two bonus bricks.
         p.bricks[0].bonus = forge::kBonusInvaders;
         p.bricks[2].bonus = forge::kBonusRandom;
         p.bricks[3].top = 340;
     },
     "2 marching or surprise bricks could push the lowest brick (bottom 380)", {3, 0, 2}, ""},
    {"fast balls too fast for the bat",
     [](forge::LevelPlan &p) {
         // maxspeed 6 lies inside the 2..8 range alone. It is flagged only together with a
         // fast-balls brick, and the problem points at both that brick and the maxspeed setting.
         p.maxSpeed = 6;
         p.bricks[2].bonus = forge::kBonusFast;
     },
     "with its fast-balls bricks, maxspeed must stay at most", {2}, "maxspeed"},
    {"required brick sealed off",
     [](forge::LevelPlan &p) {   // a metal row across the wall, its one gap narrower than a ball
         // Metal planks from x 170 to 710, 60 apart, form the row. The problem marks brick 0, the
         // required brick behind it.
         for (int x = 170; x < 770; x += 60)
             p.bricks.push_back(brick("metal_plank", x, 100, 950));
     },
     "sealed off", {0}, ""},
    {"unknown island", [](forge::LevelPlan &p) { p.island = "island9.bmp"; }, "island 'island9.bmp'", {}, "island"},
    {"unknown tune", [](forge::LevelPlan &p) { p.music = "gov.ogg"; }, "music 'gov.ogg'", {}, "music"},
    {"no gravity", [](forge::LevelPlan &p) { p.gravity = 0; }, "gravity must be above 0", {}, "gravity"},
    {"ball too fast", [](forge::LevelPlan &p) { p.maxSpeed = 8.5f; }, "maxspeed must lie between 2 and 8", {},
     "maxspeed"},
    {"increment too big", [](forge::LevelPlan &p) { p.increment = 1.5f; }, "increment must lie between 0 and 1", {},
     "increment"},
};

} // namespace

// The unchanged level must be sound first, so any problem found below comes from the fault's own
// change. For each fault the problem is looked up by its text, not its position, because other
// problems may be listed too.
TEST(EditorChecks, EveryCompilerCheckIsFoundMarkedAndListed) {
    {
        EditorDoc doc;
        Editor_TakeLevel(doc, editortest::soundLevel(), "");
        EditorChecks checks;
        Editor_UpdateChecks(checks, doc);
        ASSERT_TRUE(Editor_LevelIsSound(checks)) << Editor_ProblemLine(checks, 0);
    }
    for (const Fault &f : kFaults) {
        SCOPED_TRACE(f.what);
        forge::LevelPlan plan = editortest::soundLevel();
        f.make(plan);
        EditorDoc doc;
        Editor_TakeLevel(doc, plan, "");
        EditorChecks checks;
        ASSERT_TRUE(Editor_UpdateChecks(checks, doc));
        int found = -1;
        for (size_t p = 0; p < checks.problems.size() && found < 0; ++p)
            if (checks.problems[p].text.find(f.text) != std::string::npos)
                found = static_cast<int>(p);
        ASSERT_GE(found, 0) << "first problem: " << Editor_ProblemLine(checks, 0);
        EXPECT_EQ(checks.problems[found].bricks, f.bricks);
        EXPECT_EQ(checks.problems[found].setting, f.setting);
        for (int b : f.bricks)
            EXPECT_GE(Editor_ProblemOfBrick(checks, b), 0) << "brick " << b << " is marked";
        // A non-empty setting must lead back to the same problem index from the setting side.
        if (*f.setting) {
            EXPECT_EQ(Editor_ProblemOfSetting(checks, f.setting), found);
        }
        EXPECT_NE(Editor_ProblemLine(checks, found).find(f.text), std::string::npos);
        EXPECT_FALSE(Editor_LevelIsSound(checks));
    }
}

// Building messages from findProblems and problemMessage must give the same list, in the same
// order, as checkLevel. This is what keeps the editor's list and the compiler's output alike.
TEST(EditorChecks, TheEditorsProblemsAreTheCompilersMessages) {
    for (const Fault &f : kFaults) {
        SCOPED_TRACE(f.what);
        forge::LevelPlan plan = editortest::soundLevel();
        f.make(plan);
        std::vector<std::string> messages;
        for (const forge::LevelProblem &p : forge::findProblems(plan))
            messages.push_back(forge::problemMessage(plan, p));
        EXPECT_EQ(messages, forge::checkLevel(plan));
    }
}

// Editor_UpdateChecks returns true when it ran the checks again. A second call with no change in
// between returns false.
TEST(EditorChecks, ChecksRunAgainOnlyWhenTheLevelChanged) {
    EditorDoc doc;
    Editor_TakeLevel(doc, editortest::soundLevel(), "");
    EditorChecks checks;
    EXPECT_TRUE(Editor_UpdateChecks(checks, doc));
    EXPECT_FALSE(Editor_UpdateChecks(checks, doc));
    // Moving brick 1 by -30 puts it onto the first plank. Only brick 1 is then marked, and the
    // single problem is listed as "problem 1 of 1", counted from 1.
    Editor_MoveBricks(doc, {1}, -30, 0);   // onto the first plank
    EXPECT_TRUE(Editor_UpdateChecks(checks, doc));
    EXPECT_EQ(Editor_ProblemOfBrick(checks, 1), 0);
    EXPECT_EQ(Editor_ProblemOfBrick(checks, 2), -1);
    EXPECT_EQ(Editor_ProblemLine(checks, 0).rfind("problem 1 of 1: ", 0), 0u);
    Editor_Undo(doc);
    EXPECT_TRUE(Editor_UpdateChecks(checks, doc));
    EXPECT_TRUE(Editor_LevelIsSound(checks));
}
