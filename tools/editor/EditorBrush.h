// The brush: the design, strength and bonus a new brick gets. The designs in palette
// order (grouped by strength class: wood, banded crates, metal, stone), a strength kept
// inside its design's class, and the bonus words in the order the brush steps through.
// Needs: tools/levelkit (the strength classes, the bonus kinds), tools/forge/common (designs).
#pragma once
#include "tools/levelkit/LevelRules.h"

#include <vector>

struct EditorBrush {
    int design = 0;                                  // index into forge::kBrickDesigns
    int strengths[forge::CLASS_COUNT] = {1, 60, 950, 999};   // the last strength used in each class
    int bonus = -1;                                  // bonus kind, -1 none
};

// Every design once, wood first, then banded crates, metal and stone; the table's order
// inside each class.
const std::vector<int> &Editor_PaletteOrder();
int Editor_ClassOfDesign(int design);

// `strength` brought into the class of `design`.
int Editor_StrengthInClass(int design, int strength);

// The bonus after (step 1) or before (step -1) `bonus` in the order none, then the
// source format's words as the level kit lists them.
int Editor_StepBonus(int bonus, int step);

// The brush's strength: the one last used in its design's class; setting it keeps it in the class.
int Editor_BrushStrength(const EditorBrush &brush);
void Editor_BrushSetStrength(EditorBrush &brush, int strength);

void Editor_BrushDesign(EditorBrush &brush, int design);
// The design `steps` places further along the palette (wrapping).
void Editor_BrushStepDesign(EditorBrush &brush, int steps);
