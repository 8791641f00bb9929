// Geometry of picking and of the clipboard, on the bricks' real rectangles.
#include "tools/editor/EditorSelect.h"
#include "tools/levelkit/LevelWriter.h"

#include <algorithm>

// Scans from the last brick back to the first, so the first hit is the brick drawn on top.
// Rectangles are half-open: a point on a brick's right or bottom edge is not inside it.
int Editor_BrickAt(const forge::LevelPlan &plan, int x, int y) {
    for (int i = static_cast<int>(plan.bricks.size()) - 1; i >= 0; --i) {
        const EditorRect r = forge::rectOf(plan.bricks[i]);
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom)
            return i;
    }
    return -1;
}

std::vector<int> Editor_BricksTouching(const forge::LevelPlan &plan, EditorRect band) {
    // The band's corners are put in order, and right and bottom get one pixel more, so both
    // corners are included. A click with no drag still makes a 1x1 band that touches the brick
    // under it.
    const EditorRect r = {std::min(band.left, band.right), std::min(band.top, band.bottom),
                          std::max(band.left, band.right) + 1, std::max(band.top, band.bottom) + 1};
    std::vector<int> found;
    for (size_t i = 0; i < plan.bricks.size(); ++i)
        if (forge::overlaps(r, forge::rectOf(plan.bricks[i])))
            found.push_back(static_cast<int>(i));
    return found;
}

bool Editor_HasRoom(const forge::LevelPlan &plan, const forge::PlacedBrick &b) {
    const EditorRect r = forge::rectOf(b);
    return std::none_of(plan.bricks.begin(), plan.bricks.end(),
                        [&](const forge::PlacedBrick &other) { return forge::overlaps(r, forge::rectOf(other)); });
}

// Snaps relative to `origin` through forge::floorDiv. With 20-pixel cells, origin + 47 gives
// origin + 40.
static int SnapDown(int v, int origin) {
    return origin + forge::floorDiv(v - origin, forge::kDefaultCell) * forge::kDefaultCell;
}

int Editor_SnapX(int x) { return SnapDown(x, forge::kDefaultGridLeft); }
int Editor_SnapY(int y) { return SnapDown(y, forge::kDefaultGridTop); }

// Adds half a cell before snapping from 0, so it rounds to the nearest cell and halves go up: 29
// gives 20, 30 gives 40, 31 gives 40.
int Editor_RoundToCells(int distance) {
    return SnapDown(distance + forge::kDefaultCell / 2, 0);
}

// An empty selection returns before the clear, so the previous clipboard contents stay. Every
// selected index must be valid in plan.bricks.
bool Editor_Copy(const EditorDoc &doc, EditorClipboard &clip) {
    if (doc.selection.empty())
        return false;
    clip.bricks.clear();
    for (int i : doc.selection) {
        clip.bricks.push_back(doc.plan.bricks[i]);
        clip.bricks.back().comment = {};   // a comment stays with its own brick, not its copies
    }
    return true;
}

// The clipboard must not be empty because of front(). Only left and top become the group's
// minimum; right and bottom stay those of the first brick, and callers read only left and top.
static EditorRect GroupCorner(const EditorClipboard &clip) {
    EditorRect r = forge::rectOf(clip.bricks.front());
    for (const forge::PlacedBrick &b : clip.bricks) {
        r.left = std::min(r.left, b.left);
        r.top = std::min(r.top, b.top);
    }
    return r;
}

// Every copy moves by the same offset, so the group keeps its layout. The clipboard itself is not
// changed, so the same bricks can be pasted again.
bool Editor_Paste(EditorDoc &doc, const EditorClipboard &clip, int x, int y) {
    if (clip.bricks.empty())
        return false;
    const EditorRect corner = GroupCorner(clip);
    std::vector<forge::PlacedBrick> copies = clip.bricks;
    for (forge::PlacedBrick &b : copies) {
        b.left += x - corner.left;
        b.top += y - corner.top;
    }
    Editor_AddBricks(doc, copies, true);
    return true;
}

// On an empty clipboard, *x and *y are left as they were.
void Editor_PasteBeside(const EditorClipboard &clip, int *x, int *y) {
    if (clip.bricks.empty())
        return;
    const EditorRect corner = GroupCorner(clip);
    *x = corner.left + forge::kDefaultCell;
    *y = corner.top + forge::kDefaultCell;
}
