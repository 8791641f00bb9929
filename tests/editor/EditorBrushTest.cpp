// The brush and picking: the palette groups every design by strength class, strengths
// stay inside their class, the bonus steps through every source word; bricks are found
// under a point or a band, snapped to the sources' grid, copied and pasted.
#include "tests/editor/EditorFixtures.h"
#include "tools/editor/EditorBrush.h"
#include "tools/editor/EditorSelect.h"
#include "tools/levelkit/BonusKinds.h"
#include "tools/levelkit/LevelWriter.h"

#include <gtest/gtest.h>

#include <set>

using editortest::brick;

// A set size equal to the design count means no design repeats. A list size equal to the count
// means each design appears. Class values never falling along the order means the palette is
// grouped by class.
TEST(EditorBrush, PaletteHoldsEveryDesignOnceGroupedByClass) {
    const std::vector<int> &order = Editor_PaletteOrder();
    EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), static_cast<size_t>(forge::kBrickDesignCount));
    EXPECT_EQ(order.size(), static_cast<size_t>(forge::kBrickDesignCount));
    for (size_t i = 1; i < order.size(); ++i)
        EXPECT_LE(Editor_ClassOfDesign(order[i - 1]), Editor_ClassOfDesign(order[i])) << i;
    EXPECT_EQ(Editor_ClassOfDesign(forge::designByName("crate")), forge::CLASS_WOOD);
    EXPECT_EQ(Editor_ClassOfDesign(forge::designByName("iron_small")), forge::CLASS_BANDED);
    EXPECT_EQ(Editor_ClassOfDesign(forge::designByName("short_metal")), forge::CLASS_METAL);
    EXPECT_EQ(Editor_ClassOfDesign(forge::designByName("stone_slab")), forge::CLASS_STONE);
}

TEST(EditorBrush, StrengthStaysInsideTheDesignsClass) {
    struct Case {
        const char *design;
        int wanted, kept;
    };
    const Case cases[] = {
        {"plank", 0, 1},        {"plank", 51, 50},         {"post", 17, 17},
        {"crate_iron", 50, 51}, {"crate_iron", 900, 899},  {"iron_small", 300, 300},
        {"crate_metal", 1, 900}, {"metal_plank", 999, 998}, {"stone", 1, 999},
        {"stone_small", 5000, 999},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.design) + " " + std::to_string(c.wanted));
        EXPECT_EQ(Editor_StrengthInClass(forge::designByName(c.design), c.wanted), c.kept);
    }
    // The brush remembers a strength per class. After 12 is set on a wood design, switching to
    // stone gives 999, and switching back to the wood crate restores 12.
    EditorBrush brush;
    Editor_BrushDesign(brush, forge::designByName("plank"));
    Editor_BrushSetStrength(brush, 12);
    Editor_BrushDesign(brush, forge::designByName("stone"));
    EXPECT_EQ(Editor_BrushStrength(brush), 999);
    Editor_BrushDesign(brush, forge::designByName("crate"));
    EXPECT_EQ(Editor_BrushStrength(brush), 12) << "each class keeps its own last strength";
}

// Stepping forward from kNoBonus visits the kinds in table order. After kBonusKindCount + 1 steps
// it is back at kNoBonus. One step back from kNoBonus lands on the last kind.
TEST(EditorBrush, BonusStepsThroughEveryWordAndBack) {
    std::vector<int> seen;
    int bonus = forge::kNoBonus;
    for (int i = 0; i <= forge::kBonusKindCount; ++i) {
        bonus = Editor_StepBonus(bonus, 1);
        seen.push_back(bonus);
    }
    EXPECT_EQ(seen.back(), forge::kNoBonus);
    for (int i = 0; i < forge::kBonusKindCount; ++i)
        EXPECT_EQ(seen[i], forge::kBonusKinds[i].kind);
    EXPECT_EQ(Editor_StepBonus(forge::kNoBonus, -1), forge::kBonusKinds[forge::kBonusKindCount - 1].kind);
    EXPECT_STREQ(forge::bonusWord(forge::kNoBonus), "none");
    EXPECT_STREQ(forge::bonusWord(3), "life");
}

// Stepping wraps at both ends of the palette order. kBrickDesignCount is one past the last design,
// so it is ignored.
TEST(EditorBrush, DesignStepsWrapAroundThePalette) {
    EditorBrush brush;
    const std::vector<int> &order = Editor_PaletteOrder();
    Editor_BrushDesign(brush, order.back());
    Editor_BrushStepDesign(brush, 1);
    EXPECT_EQ(brush.design, order.front());
    Editor_BrushStepDesign(brush, -1);
    EXPECT_EQ(brush.design, order.back());
    Editor_BrushDesign(brush, forge::kBrickDesignCount);
    EXPECT_EQ(brush.design, order.back()) << "no such design: the brush keeps its own";
}

TEST(EditorSelect, BricksAreFoundUnderAPointAndABand) {
    forge::LevelPlan plan = editortest::soundLevel();
    // The extra brick goes last in the vector, so it has index 4.
    plan.bricks.push_back(brick("short_red", 190, 40));   // drawn over the first plank
    // Where bricks overlap, Editor_BrickAt returns the highest index, the one drawn last. The
    // plank at 178,40 covers x 178..237 and y 40..59; 238,60 lies just outside, so the right and
    // bottom edges are exclusive.
    EXPECT_EQ(Editor_BrickAt(plan, 195, 45), 4) << "the brick drawn last is on top";
    EXPECT_EQ(Editor_BrickAt(plan, 178, 40), 0);
    EXPECT_EQ(Editor_BrickAt(plan, 237, 59), 0);
    EXPECT_EQ(Editor_BrickAt(plan, 238, 60), -1) << "right and bottom edges are outside";
    // A band is given as two corners in either order, and touching bricks come back in ascending
    // index order. A one-point band on empty ground gives an empty list.
    EXPECT_EQ(Editor_BricksTouching(plan, {300, 50, 240, 45}), (std::vector<int>{1, 2}));
    EXPECT_EQ(Editor_BricksTouching(plan, {380, 230, 380, 230}), (std::vector<int>{}));
    EXPECT_EQ(Editor_BricksTouching(plan, {400, 239, 400, 239}), (std::vector<int>{3}));
    // A plank at 350 would overlap a neighbour; moving it 8 to the right clears it.
    EXPECT_FALSE(Editor_HasRoom(plan, brick("plank", 350, 40)));
    EXPECT_TRUE(Editor_HasRoom(plan, brick("plank", 358, 40)));
}

// x snaps down to a 20-wide cell anchored at 178: 197→178, 177→158 and 785→778. y snaps down to
// 20-high cells from 0.
TEST(EditorSelect, TheGridIsTheSourcesGrid) {
    const std::pair<int, int> xs[] = {{178, 178}, {197, 178}, {198, 198}, {177, 158}, {170, 158}, {785, 778}};
    for (const auto &[x, snapped] : xs)
        EXPECT_EQ(Editor_SnapX(x), snapped) << x;
    const std::pair<int, int> ys[] = {{40, 40}, {59, 40}, {0, 0}, {19, 0}, {379, 360}};
    for (const auto &[y, snapped] : ys)
        EXPECT_EQ(Editor_SnapY(y), snapped) << y;
    // Distances round to the nearest multiple of 20, with ties going upward: 10→20 but -10→0, and
    // -11→-20.
    const std::pair<int, int> distances[] = {{9, 0}, {10, 20}, {-9, 0}, {-10, 0}, {-11, -20}, {31, 40}};
    for (const auto &[d, rounded] : distances)
        EXPECT_EQ(Editor_RoundToCells(d), rounded) << d;
}

// Copy fails with nothing selected. Paste puts the group's top-left corner (238,40) at the point
// given. It keeps each brick's offset from that corner and its bonus, appends the copies and
// selects them.
TEST(EditorSelect, PasteKeepsTheGroupsShapeAtItsNewCorner) {
    EditorDoc doc;
    Editor_TakeLevel(doc, editortest::soundLevel(), "");
    EditorClipboard clip;
    EXPECT_FALSE(Editor_Copy(doc, clip));
    Editor_Select(doc, {1, 3});
    ASSERT_TRUE(Editor_Copy(doc, clip));
    ASSERT_TRUE(Editor_Paste(doc, clip, 500, 60));
    ASSERT_EQ(doc.plan.bricks.size(), 6u);
    EXPECT_EQ(doc.selection, (std::vector<int>{4, 5}));
    EXPECT_EQ(doc.plan.bricks[4].left, 500);   // the group's corner: (238, 40)
    EXPECT_EQ(doc.plan.bricks[4].top, 60);
    EXPECT_EQ(doc.plan.bricks[5].left, 500 + 400 - 238);
    EXPECT_EQ(doc.plan.bricks[5].top, 60 + 200 - 40);
    EXPECT_EQ(doc.plan.bricks[4].bonus, 8);
    int x = 0, y = 0;
    // Editor_PasteBeside suggests a spot one cell right and down from the copied group's corner:
    // 238+20 and 40+20.
    Editor_PasteBeside(clip, &x, &y);
    EXPECT_EQ(x, 258);
    EXPECT_EQ(y, 60);
    Editor_Undo(doc);
    EXPECT_EQ(doc.plan.bricks.size(), 4u) << "a paste undoes as one";
}
