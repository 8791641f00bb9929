// The brush's rules: the palette's order by strength class and the strength and bonus
// steps, all from the level kit's tables.
#include "tools/editor/EditorBrush.h"
#include "tools/forge/common/BrickDesigns.h"
#include "tools/levelkit/BonusKinds.h"

#include <algorithm>

// The class comes from the design's look in the forge table; `design` must already be a valid
// index into forge::kBrickDesigns, since nothing here checks it.
int Editor_ClassOfDesign(int design) { return forge::strengthClassOfLook(forge::kBrickDesigns[design].look); }

const std::vector<int> &Editor_PaletteOrder() {
    // Built once, on the first call, by a function-local static: for each class in increasing
    // number it appends that class's designs in table order, so the palette groups designs by
    // class.
    static const std::vector<int> order = [] {
        std::vector<int> designs;
        for (int c = 0; c < forge::CLASS_COUNT; ++c)
            for (int d = 0; d < forge::kBrickDesignCount; ++d)
                if (Editor_ClassOfDesign(d) == c)
                    designs.push_back(d);
        return designs;
    }();
    return order;
}

int Editor_StrengthInClass(int design, int strength) {
    const forge::StrengthClass &c = forge::kStrengthClasses[Editor_ClassOfDesign(design)];
    // Out-of-class strengths are pulled to the nearest bound: below `lowest` becomes `lowest`,
    // above `highest` becomes `highest`.
    return std::clamp(strength, c.lowest, c.highest);
}

int Editor_StepBonus(int bonus, int step) {
    const int count = forge::kBonusKindCount + 1;   // "none" first
    // Position 0 stands for no bonus and 1..kBonusKindCount for the table's entries, so a bonus
    // not found in the table starts from 0. The double modulo keeps negative steps in range: with
    // three kinds, count is 4, and from none a step of -1 gives ((0 - 1) % 4 + 4) % 4 = 3, the
    // last kind.
    int at = 0;
    for (int i = 0; i < forge::kBonusKindCount; ++i)
        if (forge::kBonusKinds[i].kind == bonus)
            at = i + 1;
    at = ((at + step) % count + count) % count;
    return at == 0 ? forge::kNoBonus : forge::kBonusKinds[at - 1].kind;
}

// `strengths` is indexed by class, not design, so every design of one class shares the strength
// last set for that class.
int Editor_BrushStrength(const EditorBrush &brush) { return brush.strengths[Editor_ClassOfDesign(brush.design)]; }

void Editor_BrushSetStrength(EditorBrush &brush, int strength) {
    brush.strengths[Editor_ClassOfDesign(brush.design)] = Editor_StrengthInClass(brush.design, strength);
}

void Editor_BrushDesign(EditorBrush &brush, int design) {
    if (design >= 0 && design < forge::kBrickDesignCount)
        brush.design = design;
}

void Editor_BrushStepDesign(EditorBrush &brush, int steps) {
    const std::vector<int> &order = Editor_PaletteOrder();
    const int count = static_cast<int>(order.size());
    const int at = static_cast<int>(std::find(order.begin(), order.end(), brush.design) - order.begin());
    Editor_BrushDesign(brush, order[((at + steps) % count + count) % count]);
}
