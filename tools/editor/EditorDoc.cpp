// The edited level and its history: snapshots of the whole plan (a level is small: at
// most a few hundred bricks), kept before every change, the newest last.
#include "tools/editor/EditorDoc.h"
#include "tools/forge/common/ForgeNames.h"

#include <algorithm>

// Holds the edited level and every change to it, each kept as a whole snapshot so it can be
// undone. Each editing function first calls Remember, which moves the revision on and pushes the
// level and selection as they were onto the undo list. Editor_BeginGroup and Editor_EndGroup
// bracket changes that should share one snapshot. Undo and redo swap the level with the newest
// entry of one list and push the current level onto the other. The selection stays sorted and free
// of duplicates, because Editor_IsSelected looks it up by binary search.
static const float kNewGravity = 0.02f;
static const float kNewMaxSpeed = 4.0f;
static const float kNewIncrement = 0.1f;
static const char kNewSource[] = "new.lvl";

void Editor_NewLevel(EditorDoc &doc) {
    forge::LevelPlan plan;
    plan.source = kNewSource;
    plan.island = forge::kIslands[0];
    plan.music = forge::kLevelTunes[0];
    plan.gravity = kNewGravity;
    plan.maxSpeed = kNewMaxSpeed;
    plan.increment = kNewIncrement;
    // The empty path leaves the new level without a file, and Editor_TakeLevel marks it
    // unmodified.
    Editor_TakeLevel(doc, plan, "");
}

void Editor_TakeLevel(EditorDoc &doc, const forge::LevelPlan &plan, const std::string &path) {
    doc.plan = plan;
    doc.selection.clear();
    doc.path = path;
    doc.fileText.clear();
    // An empty fileText and a blank fileLevel mean no file text can be reused, so a save writes
    // the text anew.
    doc.fileLevel = forge::LevelPlan{};
    doc.undo.clear();
    doc.redo.clear();
    // The revision moves on even here, so whatever follows it sees a new level; savedRevision then
    // equals it, so the level counts as unmodified.
    doc.revision += 1;
    doc.savedRevision = doc.revision;   // nothing to lose yet
}

bool Editor_IsModified(const EditorDoc &doc) { return doc.revision != doc.savedRevision; }

static EditorSnapshot Snapshot(const EditorDoc &doc) { return {doc.plan, doc.selection}; }

// Keeps the level as it is before a change (once for a whole group) and moves the revision on.
static void Remember(EditorDoc &doc) {
    // The revision moves on for every change, even inside a group, but only the first change of a
    // group pushes a snapshot; groupRemembered is reset by the outermost Editor_BeginGroup and
    // stays false outside groups.
    doc.revision += 1;
    if (doc.groupDepth > 0 && doc.groupRemembered)
        return;
    doc.groupRemembered = doc.groupDepth > 0;
    doc.undo.push_back(Snapshot(doc));
    // This caps the list at EDITOR_HISTORY_STEPS snapshots: the 1001st push drops the oldest.
    if (doc.undo.size() > EDITOR_HISTORY_STEPS)
        doc.undo.erase(doc.undo.begin());
    // A new change makes the undone steps unreachable, so redo is emptied.
    doc.redo.clear();
}

void Editor_BeginGroup(EditorDoc &doc) {
    // Only the outermost begin resets the flag, so nested groups still share one snapshot; an end
    // at depth 0 is ignored.
    if (doc.groupDepth++ == 0)
        doc.groupRemembered = false;
}

void Editor_EndGroup(EditorDoc &doc) {
    if (doc.groupDepth > 0)
        doc.groupDepth -= 1;
}

// Swaps the level with the newest snapshot of `from`, keeping what it was on `to`.
static bool StepHistory(EditorDoc &doc, std::vector<EditorSnapshot> &from, std::vector<EditorSnapshot> &to) {
    if (from.empty())
        return false;
    // The current level goes onto the other list so this step can be reversed. The revision moves
    // on rather than going back, so undoing to the saved state still counts as modified.
    to.push_back(Snapshot(doc));
    doc.plan = from.back().plan;
    doc.selection = from.back().selection;
    from.pop_back();
    doc.revision += 1;
    return true;
}

bool Editor_Undo(EditorDoc &doc) { return StepHistory(doc, doc.undo, doc.redo); }
bool Editor_Redo(EditorDoc &doc) { return StepHistory(doc, doc.redo, doc.undo); }

void Editor_AddBricks(EditorDoc &doc, const std::vector<forge::PlacedBrick> &bricks, bool selectThem) {
    if (bricks.empty())
        return;
    Remember(doc);
    if (selectThem)
        doc.selection.clear();
    for (forge::PlacedBrick b : bricks) {
        // Every new brick gets index plan.bricks.size() at the time it is pushed, so the new
        // selection stays ascending.
        b.line = 0;   // not from any line of a file
        if (selectThem)
            doc.selection.push_back(static_cast<int>(doc.plan.bricks.size()));
        doc.plan.bricks.push_back(b);
    }
}

// The bricks left keep their order; the selection keeps the ones it held that are left.
void Editor_RemoveBricks(EditorDoc &doc, const std::vector<int> &indices) {
    if (indices.empty())
        return;
    Remember(doc);
    // Out-of-range indices are skipped and duplicates only mark the same brick twice. For example,
    // with five bricks and {1,3} removed, newIndex is {0,-1,1,-1,2}, so a selection of {1,2,4}
    // becomes {1,2}.
    std::vector<bool> gone(doc.plan.bricks.size(), false);
    for (int i : indices)
        if (i >= 0 && i < static_cast<int>(gone.size()))
            gone[i] = true;
    std::vector<forge::PlacedBrick> kept;
    std::vector<int> newIndex(gone.size(), -1);
    for (size_t i = 0; i < gone.size(); ++i)
        if (!gone[i]) {
            newIndex[i] = static_cast<int>(kept.size());
            kept.push_back(doc.plan.bricks[i]);
        }
    std::vector<int> selection;
    for (int i : doc.selection)
        if (newIndex[i] >= 0)
            selection.push_back(newIndex[i]);
    doc.plan.bricks = kept;
    doc.selection = selection;
}

void Editor_ChangeBricks(EditorDoc &doc, const std::vector<int> &indices,
                         const std::function<void(forge::PlacedBrick &)> &change) {
    if (indices.empty())
        return;
    Remember(doc);
    for (int i : indices)
        if (i >= 0 && i < static_cast<int>(doc.plan.bricks.size()))
            change(doc.plan.bricks[i]);
}

void Editor_MoveBricks(EditorDoc &doc, const std::vector<int> &indices, int dx, int dy) {
    // A zero move returns before Editor_ChangeBricks, so it adds no history step and does not move
    // the revision.
    if (dx == 0 && dy == 0)
        return;
    Editor_ChangeBricks(doc, indices, [&](forge::PlacedBrick &b) {
        b.left += dx;
        b.top += dy;
    });
}

void Editor_SetIsland(EditorDoc &doc, const std::string &island) {
    // Setting the same value again adds no undo step.
    if (island == doc.plan.island)
        return;
    Remember(doc);
    doc.plan.island = island;
}

void Editor_SetMusic(EditorDoc &doc, const std::string &music) {
    if (music == doc.plan.music)
        return;
    Remember(doc);
    doc.plan.music = music;
}

void Editor_SetPhysics(EditorDoc &doc, float gravity, float maxSpeed, float increment) {
    const forge::LevelPlan &p = doc.plan;
    // The comparison is exact, so only an identical triple is skipped.
    if (gravity == p.gravity && maxSpeed == p.maxSpeed && increment == p.increment)
        return;
    Remember(doc);
    doc.plan.gravity = gravity;
    doc.plan.maxSpeed = maxSpeed;
    doc.plan.increment = increment;
}

void Editor_Select(EditorDoc &doc, std::vector<int> indices) {
    // Sorting and removing duplicates keeps the ascending order that Editor_IsSelected's binary
    // search depends on.
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    doc.selection = indices;
}

void Editor_ToggleSelected(EditorDoc &doc, int index) {
    // The toggle works on a copy, which Editor_Select then re-sorts, so an index added at the end
    // lands in its place.
    std::vector<int> s = doc.selection;
    auto at = std::find(s.begin(), s.end(), index);
    if (at == s.end())
        s.push_back(index);
    else
        s.erase(at);
    Editor_Select(doc, s);
}

bool Editor_IsSelected(const EditorDoc &doc, int index) {
    return std::binary_search(doc.selection.begin(), doc.selection.end(), index);
}
