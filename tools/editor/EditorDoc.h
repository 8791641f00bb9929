// The level being edited: its plan (the level kit's own form of a level), the file it
// came from, the selected bricks, and its history of changes for undo and redo. Every
// change of the level goes through here, so each one can be undone and each one moves
// the revision the checks and the background run follow.
// Needs: tools/levelkit (the level plan).
#pragma once
#include "tools/levelkit/LevelSource.h"

#include <functional>
#include <string>
#include <vector>

#define EDITOR_HISTORY_STEPS 1000   // changes that can be undone, the oldest forgotten first

// What undo brings back: the level and the selection it had.
struct EditorSnapshot {
    forge::LevelPlan plan;
    std::vector<int> selection;
};

struct EditorDoc {
    forge::LevelPlan plan;
    std::vector<int> selection;        // indices into plan.bricks, ascending
    std::string path;                  // the source file; "" until the level is saved
    std::string fileText;              // the text the file held when opened or last saved...
    forge::LevelPlan fileLevel;        // ...and the level it gives: saved unchanged, it is kept as it was
    std::vector<EditorSnapshot> undo, redo;
    long revision = 0;                 // moves on with every change, undo and redo
    long savedRevision = 0;            // the revision the file on disk holds
    int groupDepth = 0;                // inside a group of changes that undo as one
    bool groupRemembered = false;
};

// A fresh level: the first island and tune, gentle physics, no bricks, no file.
void Editor_NewLevel(EditorDoc &doc);
// Takes an opened level (its history starts empty; it counts as unmodified).
void Editor_TakeLevel(EditorDoc &doc, const forge::LevelPlan &plan, const std::string &path);
bool Editor_IsModified(const EditorDoc &doc);

// The history. Each editing function below keeps the level as it was before its
// change. Changes made between Editor_BeginGroup and Editor_EndGroup (a drag, a stroke
// of the brush) undo as one.
void Editor_BeginGroup(EditorDoc &doc);
void Editor_EndGroup(EditorDoc &doc);
bool Editor_Undo(EditorDoc &doc);
bool Editor_Redo(EditorDoc &doc);

// Bricks. Indices are into plan.bricks; the selection follows the bricks it holds.
void Editor_AddBricks(EditorDoc &doc, const std::vector<forge::PlacedBrick> &bricks, bool selectThem);
void Editor_RemoveBricks(EditorDoc &doc, const std::vector<int> &indices);
void Editor_MoveBricks(EditorDoc &doc, const std::vector<int> &indices, int dx, int dy);
// Any other change to each listed brick (its strength, its bonus), as one step.
void Editor_ChangeBricks(EditorDoc &doc, const std::vector<int> &indices,
                         const std::function<void(forge::PlacedBrick &)> &change);

// The level's settings.
void Editor_SetIsland(EditorDoc &doc, const std::string &island);
void Editor_SetMusic(EditorDoc &doc, const std::string &music);
void Editor_SetPhysics(EditorDoc &doc, float gravity, float maxSpeed, float increment);

// The selection (not a change of the level).
void Editor_Select(EditorDoc &doc, std::vector<int> indices);
void Editor_ToggleSelected(EditorDoc &doc, int index);
bool Editor_IsSelected(const EditorDoc &doc, int index);
