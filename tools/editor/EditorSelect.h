// Finding and picking bricks: the brick under a point, the bricks a dragged band
// touches, the 20-pixel grid of the level sources, whether a brick has room, and the
// clipboard's copy and paste.
// Needs: tools/levelkit (plans, the sources' grid), the edited level.
#pragma once
#include "tools/editor/EditorDoc.h"
#include "tools/levelkit/LevelRules.h"

#include <vector>

using EditorRect = forge::Rect;

// The brick drawn on top at (x, y), or -1. The game draws later bricks over earlier ones.
int Editor_BrickAt(const forge::LevelPlan &plan, int x, int y);
// Every brick the rectangle touches (corners in any order).
std::vector<int> Editor_BricksTouching(const forge::LevelPlan &plan, EditorRect band);
// True when `b` overlaps no brick of the plan.
bool Editor_HasRoom(const forge::LevelPlan &plan, const forge::PlacedBrick &b);

// The grid the level sources draw on: 20-pixel cells from the default grid's corner.
// A position snapped down to its cell, and a distance rounded to whole cells.
int Editor_SnapX(int x);
int Editor_SnapY(int y);
int Editor_RoundToCells(int distance);

struct EditorClipboard {
    std::vector<forge::PlacedBrick> bricks;
};

// Copies the selected bricks; false when nothing is selected.
bool Editor_Copy(const EditorDoc &doc, EditorClipboard &clip);
// Adds copies of the clipboard's bricks, their group's top-left corner at (x, y), and
// selects them; false when the clipboard is empty.
bool Editor_Paste(EditorDoc &doc, const EditorClipboard &clip, int x, int y);
// Where a paste goes when the pointer is off the wall: one cell down and right of the copies.
void Editor_PasteBeside(const EditorClipboard &clip, int *x, int *y);
