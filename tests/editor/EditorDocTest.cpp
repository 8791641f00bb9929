// The edited level and its history, as a scripted session on the model: place, move,
// change, undo and redo (a hundred steps and more, groups as one step), save, reopen.
#include "tests/editor/EditorFixtures.h"
#include "tests/support/TempFolder.h"
#include "tools/editor/EditorFiles.h"
#include "tools/levelkit/LevelWriter.h"

#include <gtest/gtest.h>

using editortest::brick;

namespace {

// Loads the plan with an empty path, so the doc starts with no file behind it.
EditorDoc docWith(const forge::LevelPlan &plan) {
    EditorDoc doc;
    Editor_TakeLevel(doc, plan, "");
    return doc;
}

} // namespace

TEST(EditorDoc, AScriptedSessionSavesAndReopensAsItWasLeft) {
    testsupport::TempFolder dir;
    ASSERT_TRUE(dir.ok());
    EditorDoc doc;
    Editor_NewLevel(doc);
    // A fresh level has no changes to lose, so it is not marked modified.
    EXPECT_FALSE(Editor_IsModified(doc)) << "nothing to lose yet";

    Editor_AddBricks(doc, {brick("plank_red", 178, 40)}, false);                     // place
    // Passing true selects the added brick, which is index 1 as the second brick.
    Editor_AddBricks(doc, {brick("crate", 258, 60, 3, 3)}, true);                    // place, selected
    EXPECT_EQ(doc.selection, std::vector<int>{1});
    // The move by 40,20 takes the crate from 258,60 to 298,80.
    Editor_MoveBricks(doc, doc.selection, 40, 20);                                   // move
    EXPECT_EQ(doc.plan.bricks[1].left, 298);
    EXPECT_EQ(doc.plan.bricks[1].top, 80);
    const forge::LevelPlan moved = doc.plan;
    ASSERT_TRUE(Editor_Undo(doc));                                                   // undo the move
    EXPECT_EQ(doc.plan.bricks[1].left, 258);
    ASSERT_TRUE(Editor_Redo(doc));                                                   // redo it
    EXPECT_TRUE(forge::sameLevel(doc.plan, moved));
    // The redo stack is empty again after the one redo.
    EXPECT_FALSE(Editor_Redo(doc));

    std::string error;
    // Saving clears the modified mark and records the path. Reopening gives the same level with an
    // empty undo history.
    ASSERT_TRUE(Editor_SaveFile(doc, dir.file("session.lvl"), error)) << error;      // save
    EXPECT_FALSE(Editor_IsModified(doc));
    EXPECT_EQ(doc.path, dir.file("session.lvl"));
    EditorDoc reopened;
    ASSERT_TRUE(Editor_OpenFile(reopened, dir.file("session.lvl"), error)) << error; // reopen
    EXPECT_TRUE(forge::sameLevel(reopened.plan, moved));
    EXPECT_FALSE(Editor_IsModified(reopened));
    EXPECT_TRUE(reopened.undo.empty());
    Editor_RemoveBricks(doc, {0});
    EXPECT_TRUE(Editor_IsModified(doc));
}

// Each case changes the sound level with brick 1 selected. The change must alter the plan and
// raise the revision. Undo must bring back both the plan and the selection {1}, and redo both the
// changed plan and the selection the change left.
TEST(EditorDoc, EveryChangeUndoesAndRedoesWithItsSelection) {
    struct Case {
        const char *what;
        void (*change)(EditorDoc &);
    };
    const Case cases[] = {
        {"add", [](EditorDoc &d) { Editor_AddBricks(d, {brick("post", 500, 100)}, true); }},
        {"remove", [](EditorDoc &d) { Editor_RemoveBricks(d, {0, 2}); }},
        {"remove the selected", [](EditorDoc &d) { Editor_RemoveBricks(d, {1}); }},
        {"move", [](EditorDoc &d) { Editor_MoveBricks(d, {1, 3}, -20, 40); }},
        {"strength", [](EditorDoc &d) { Editor_ChangeBricks(d, {0}, [](forge::PlacedBrick &b) { b.strength = 7; }); }},
        {"island", [](EditorDoc &d) { Editor_SetIsland(d, "island6.bmp"); }},
        {"music", [](EditorDoc &d) { Editor_SetMusic(d, "tune6.ogg"); }},
        {"physics", [](EditorDoc &d) { Editor_SetPhysics(d, 0.05f, 6.0f, 0.3f); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EditorDoc doc = docWith(editortest::soundLevel());
        Editor_Select(doc, {1});
        const forge::LevelPlan before = doc.plan;
        const long revision = doc.revision;
        c.change(doc);
        EXPECT_FALSE(forge::sameLevel(doc.plan, before));
        EXPECT_GT(doc.revision, revision);
        const forge::LevelPlan after = doc.plan;
        const std::vector<int> selectedAfter = doc.selection;
        ASSERT_TRUE(Editor_Undo(doc));
        EXPECT_TRUE(forge::sameLevel(doc.plan, before));
        EXPECT_EQ(doc.selection, std::vector<int>{1});
        ASSERT_TRUE(Editor_Redo(doc));
        EXPECT_TRUE(forge::sameLevel(doc.plan, after));
        EXPECT_EQ(doc.selection, selectedAfter);
    }
}

// All 150 moves undo and redo, more than a hundred steps.
TEST(EditorDoc, HistoryHoldsOverAHundredStepsAndForgetsTheOldestPastItsDepth) {
    EditorDoc doc = docWith(editortest::soundLevel());
    const forge::LevelPlan start = doc.plan;
    const int steps = 150;
    for (int i = 0; i < steps; ++i)
        Editor_MoveBricks(doc, {0}, 1, 0);
    for (int i = 0; i < steps; ++i)
        ASSERT_TRUE(Editor_Undo(doc)) << "step " << i;
    EXPECT_TRUE(forge::sameLevel(doc.plan, start));
    EXPECT_FALSE(Editor_Undo(doc));
    for (int i = 0; i < steps; ++i)
        ASSERT_TRUE(Editor_Redo(doc));
    EXPECT_EQ(doc.plan.bricks[0].left, start.bricks[0].left + steps);

    // After EDITOR_HISTORY_STEPS + 5 further moves, only EDITOR_HISTORY_STEPS can be undone. The
    // five oldest downward moves stay applied, leaving the top 5 below the start.
    for (int i = 0; i < EDITOR_HISTORY_STEPS + 5; ++i)
        Editor_MoveBricks(doc, {0}, 0, 1);
    int undone = 0;
    while (Editor_Undo(doc))
        ++undone;
    EXPECT_EQ(undone, EDITOR_HISTORY_STEPS);
    EXPECT_EQ(doc.plan.bricks[0].top, start.bricks[0].top + 5) << "the five oldest steps are forgotten";
}

// Removing bricks 1 and 2 of four leaves the old 0 and 3 in order. The selection {0,1,3} drops 1
// and renumbers 3 to 1, giving {0,1}.
TEST(EditorDoc, RemovingBricksKeepsTheRestInOrderAndTheirSelection) {
    EditorDoc doc = docWith(editortest::soundLevel());
    Editor_Select(doc, {0, 1, 3});
    Editor_RemoveBricks(doc, {1, 2});
    ASSERT_EQ(doc.plan.bricks.size(), 2u);
    EXPECT_EQ(doc.plan.bricks[0].design, forge::designByName("plank_red"));
    EXPECT_EQ(doc.plan.bricks[1].design, forge::designByName("stone"));
    EXPECT_EQ(doc.selection, (std::vector<int>{0, 1}));
}

// Between BeginGroup and EndGroup, ten changes make one undo entry.
TEST(EditorDoc, AGroupUndoesAsOneAndANewChangeDropsTheRedo) {
    EditorDoc doc = docWith(editortest::soundLevel());
    const forge::LevelPlan start = doc.plan;
    Editor_BeginGroup(doc);
    for (int i = 0; i < 5; ++i) {
        Editor_MoveBricks(doc, {2}, 20, 0);
        Editor_AddBricks(doc, {brick("short_red", 178, 100 + 20 * i)}, false);
    }
    Editor_EndGroup(doc);
    EXPECT_EQ(doc.undo.size(), 1u);
    ASSERT_TRUE(Editor_Undo(doc));
    EXPECT_TRUE(forge::sameLevel(doc.plan, start));
    ASSERT_TRUE(Editor_Redo(doc));
    ASSERT_TRUE(Editor_Undo(doc));
    // A new change after an undo clears what could have been redone.
    Editor_SetMusic(doc, "tune1.ogg");
    EXPECT_FALSE(Editor_Redo(doc)) << "a new change after an undo starts a new branch";
}

// Calls that change nothing must not raise the revision or push an undo step. Editor_Select sorts
// the indices and drops repeats, so {2,0,2} becomes {0,2}. Toggling removes 0 and adds 3, giving
// {2,3}. Selection changes raise no revision.
TEST(EditorDoc, NothingChangesWhenNothingWouldChange) {
    EditorDoc doc = docWith(editortest::soundLevel());
    const long revision = doc.revision;
    Editor_MoveBricks(doc, {0}, 0, 0);
    Editor_AddBricks(doc, {}, true);
    Editor_RemoveBricks(doc, {});
    Editor_ChangeBricks(doc, {}, [](forge::PlacedBrick &b) { b.strength = 3; });
    Editor_SetIsland(doc, doc.plan.island);
    Editor_SetMusic(doc, doc.plan.music);
    Editor_SetPhysics(doc, doc.plan.gravity, doc.plan.maxSpeed, doc.plan.increment);
    Editor_Select(doc, {2, 0, 2});
    EXPECT_EQ(doc.selection, (std::vector<int>{0, 2}));
    Editor_ToggleSelected(doc, 0);
    Editor_ToggleSelected(doc, 3);
    EXPECT_EQ(doc.selection, (std::vector<int>{2, 3}));
    EXPECT_EQ(doc.revision, revision);
    EXPECT_TRUE(doc.undo.empty());
}
