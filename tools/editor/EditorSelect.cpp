// Geometry of picking and of the clipboard, on the bricks' real rectangles.
#include "tools/editor/EditorSelect.h"
#include "tools/forge/common/BrickDesigns.h"

#include <algorithm>

EditorRect Editor_BrickRect(const forge::PlacedBrick &b) {
    const forge::BrickDesign &d = forge::kBrickDesigns[b.design];
    return {b.left, b.top, b.left + d.w, b.top + d.h};
}

static bool Overlap(const EditorRect &a, const EditorRect &b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

int Editor_BrickAt(const forge::LevelPlan &plan, int x, int y) {
    for (int i = static_cast<int>(plan.bricks.size()) - 1; i >= 0; --i) {
        const EditorRect r = Editor_BrickRect(plan.bricks[i]);
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom)
            return i;
    }
    return -1;
}

std::vector<int> Editor_BricksTouching(const forge::LevelPlan &plan, EditorRect band) {
    const EditorRect r = {std::min(band.left, band.right), std::min(band.top, band.bottom),
                          std::max(band.left, band.right) + 1, std::max(band.top, band.bottom) + 1};
    std::vector<int> found;
    for (size_t i = 0; i < plan.bricks.size(); ++i)
        if (Overlap(r, Editor_BrickRect(plan.bricks[i])))
            found.push_back(static_cast<int>(i));
    return found;
}

bool Editor_HasRoom(const forge::LevelPlan &plan, const forge::PlacedBrick &b) {
    const EditorRect r = Editor_BrickRect(b);
    return std::none_of(plan.bricks.begin(), plan.bricks.end(),
                        [&](const forge::PlacedBrick &other) { return Overlap(r, Editor_BrickRect(other)); });
}

static int SnapDown(int v, int origin) {
    const int offset = v - origin;
    const int cells = offset >= 0 ? offset / forge::kDefaultCell : -((-offset + forge::kDefaultCell - 1) / forge::kDefaultCell);
    return origin + cells * forge::kDefaultCell;
}

int Editor_SnapX(int x) { return SnapDown(x, forge::kDefaultGridLeft); }
int Editor_SnapY(int y) { return SnapDown(y, forge::kDefaultGridTop); }

int Editor_RoundToCells(int distance) {
    return SnapDown(distance + forge::kDefaultCell / 2, 0);
}

bool Editor_Copy(const EditorDoc &doc, EditorClipboard &clip) {
    if (doc.selection.empty())
        return false;
    clip.bricks.clear();
    for (int i : doc.selection)
        clip.bricks.push_back(doc.plan.bricks[i]);
    return true;
}

static EditorRect GroupCorner(const EditorClipboard &clip) {
    EditorRect r = Editor_BrickRect(clip.bricks.front());
    for (const forge::PlacedBrick &b : clip.bricks) {
        r.left = std::min(r.left, b.left);
        r.top = std::min(r.top, b.top);
    }
    return r;
}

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

void Editor_PasteBeside(const EditorClipboard &clip, int *x, int *y) {
    if (clip.bricks.empty())
        return;
    const EditorRect corner = GroupCorner(clip);
    *x = corner.left + forge::kDefaultCell;
    *y = corner.top + forge::kDefaultCell;
}
