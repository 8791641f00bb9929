// The editor's commands and the table of keys that runs them. A change to bricks acts on
// the selection when there is one, else on the brush. A new level or another opened
// over unsaved changes is asked for twice, as quitting is.
#include "tools/editor/EditorCommands.h"
#include "tools/editor/EditorFiles.h"
#include "tools/editor/EditorHelp.h"
#include "tools/editor/EditorPanel.h"
#include "tools/editor/EditorPlay.h"
#include "tools/editor/EditorPrompt.h"
#include "tools/editor/EditorView.h"
#include "tools/forge/common/ForgeNames.h"

#include <cmath>
#include <string>

#include "level/LevelFile.h"

// The units the physics steppers move by; StepValue also rounds each value onto a whole number of
// these units.
static const float kGravityStep = 0.001f, kSpeedStep = 0.1f, kIncrementStep = 0.01f;
static const int kStrengthBigStep = 10;

static void ToggleHelp(EditorState &s, int) { s.ui.help = !s.ui.help; }
static void ToggleProblemList(EditorState &s, int) { s.ui.problemList = !s.ui.problemList; }
static void ToggleClean(EditorState &s, int) { s.ui.clean = !s.ui.clean; }

static void ToggleSnap(EditorState &s, int) {
    // The snap flag also decides how Paste places the clipboard and how far the arrow keys move
    // bricks.
    s.ui.snap = !s.ui.snap;
    Editor_Say(s, s.ui.snap ? "snap to the 20-pixel grid: on" : "snap to the 20-pixel grid: off");
}

bool Editor_MayDiscard(EditorState &s, EditorDiscard why, const char *again) {
    // A second request counts only when it is for the same reason and no edit happened in between.
    // The first call records the reason and revision, shows the warning and refuses. Any edit
    // moves the revision, and any other reason (Ctrl+N after Ctrl+O) does not match, so either one
    // asks again.
    if (!Editor_IsModified(s.doc) || (s.ui.discardAsked == why && s.ui.discardAskedAt == s.doc.revision))
        return true;
    s.ui.discardAsked = why;
    s.ui.discardAskedAt = s.doc.revision;
    Editor_Say(s, std::string("the level has unsaved changes: Ctrl+S saves, ") + again + " without saving");
    return false;
}

static void NewLevel(EditorState &s, int) {
    if (!Editor_MayDiscard(s, DISCARD_NEW, "Ctrl+N again starts a new level"))
        return;
    Editor_NewLevel(s.doc);
    Editor_Say(s, "a new level");
}

void Editor_Open(EditorState &s, const std::string &path) {
    std::vector<std::string> faults;
    // On failure the faults are kept in ui.openFaults for the window to list, and the status line
    // counts them: three faults read "3 faults in <path>: not opened".
    if (Editor_OpenFile(s.doc, path, faults)) {
        Editor_Say(s, "opened " + path);
        return;
    }
    s.ui.openFaults = faults;
    Editor_Say(s, std::to_string(faults.size()) + (faults.size() == 1 ? " fault" : " faults") + " in " + path +
                      ": not opened");
}

bool Editor_SaveAs(EditorState &s, const std::string &path) {
    std::string error;
    // The status line shows either the saved path or Editor_SaveFile's error text; the result lets
    // the prompt's caller know whether the save went through.
    const bool saved = Editor_SaveFile(s.doc, path, error);
    Editor_Say(s, saved ? "saved " + path : error);
    return saved;
}

static void Save(EditorState &s, int) {
    // A level never saved has no path, so Ctrl+S falls back to the Save As prompt.
    if (s.doc.path.empty())
        EditorPrompt_SaveAs(s);
    else
        Editor_SaveAs(s, s.doc.path);
}

static void SaveAs(EditorState &s, int) { EditorPrompt_SaveAs(s); }
static void Open(EditorState &s, int) {
    // The discard question comes before the prompt, so a first Ctrl+O over unsaved changes shows
    // only the warning and opens no prompt.
    if (Editor_MayDiscard(s, DISCARD_OPEN, "Ctrl+O again opens another"))
        EditorPrompt_Open(s);
}

static void ExportMap(EditorState &s, int) {
    // The map path is derived from the source path by Editor_MapPathFor, so a level with no path
    // has nowhere to export to.
    if (s.doc.path.empty()) {
        Editor_Say(s, "save the level first: its map goes beside its source");
        return;
    }
    const std::string map = Editor_MapPathFor(s.doc.path);
    std::string error;
    Editor_Say(s, Editor_ExportMap(s.doc.plan, map, error) ? "exported " + map : error);
}

static void Undo(EditorState &s, int) { Editor_Say(s, Editor_Undo(s.doc) ? "undone" : "nothing to undo"); }
static void Redo(EditorState &s, int) { Editor_Say(s, Editor_Redo(s.doc) ? "redone" : "nothing to redo"); }

static void SelectAll(EditorState &s, int) {
    std::vector<int> all;
    for (size_t i = 0; i < s.doc.plan.bricks.size(); ++i)
        all.push_back(static_cast<int>(i));
    Editor_Select(s.doc, all);
}

static void Copy(EditorState &s, int) {
    // Copy fails when nothing is selected; on success the reported count is the clipboard's size
    // after copying.
    Editor_Say(s, Editor_Copy(s.doc, s.clip) ? std::to_string(s.clip.bricks.size()) + " bricks copied"
                                             : "nothing selected to copy");
}

void Editor_EraseSelection(EditorState &s, int) { Editor_RemoveBricks(s.doc, s.doc.selection); }

static void Cut(EditorState &s, int step) {
    // Copy runs before the erase, so the clipboard already holds the bricks that are removed.
    Copy(s, step);
    Editor_EraseSelection(s, step);
}

static void Paste(EditorState &s, int) {
    int x = s.ui.pointer.x, y = s.ui.pointer.y;
    // Outside the wall, Editor_PasteBeside chooses the paste position from the clipboard. Inside
    // the wall the pointer is snapped to the grid when snap is on, else the bricks are pasted at
    // the exact pixel.
    if (!EditorView_InWall(x, y))
        Editor_PasteBeside(s.clip, &x, &y);
    else if (s.ui.snap) {
        x = Editor_SnapX(x);
        y = Editor_SnapY(y);
    }
    if (!Editor_Paste(s.doc, s.clip, x, y))
        Editor_Say(s, "the clipboard is empty");
}

// Escape closes what is open, else drops the selection.
static void Escape(EditorState &s, int) {
    // Open help or list panels are closed first. Only when none is open does Escape clear the
    // selection and forget the shown problem, so the next N starts again from the first problem.
    if (EditorHelp_AnyOpen(s)) {
        EditorHelp_CloseAll(s);
        return;
    }
    Editor_Select(s.doc, {});
    s.ui.problemShown = -1;
}

static void MoveBy(EditorState &s, bool fine, int dx, int dy) {
    // A fine move, or any move with snap off, is one pixel; otherwise it is one grid cell of
    // forge::kDefaultCell pixels, multiplied by the -1, 0 or 1 direction.
    const int step = fine || !s.ui.snap ? 1 : forge::kDefaultCell;
    Editor_MoveBricks(s.doc, s.doc.selection, dx * step, dy * step);
}

static void MoveLeft(EditorState &s, int fine) { MoveBy(s, fine, -1, 0); }
static void MoveRight(EditorState &s, int fine) { MoveBy(s, fine, 1, 0); }
static void MoveUp(EditorState &s, int fine) { MoveBy(s, fine, 0, -1); }
static void MoveDown(EditorState &s, int fine) { MoveBy(s, fine, 0, 1); }

static void StepDesign(EditorState &s, int step) { Editor_BrushStepDesign(s.brush, step); }

// What a change of strength or bonus was made to: "brush" or "3 bricks".
static std::string Changed(const EditorState &s) {
    const size_t n = s.doc.selection.size();
    return n == 0 ? "brush" : n == 1 ? "1 brick" : std::to_string(n) + " bricks";
}

static void StepStrength(EditorState &s, int step) {
    // With no selection, the brush's strength for its design's class moves and is clamped to that
    // class. With a selection, each brick is clamped within its own design's class, so bricks of
    // different classes can stop at different bounds. The status line then repeats the third line
    // that EditorPanel_BrushLines returns.
    if (s.doc.selection.empty()) {
        Editor_BrushSetStrength(s.brush, Editor_BrushStrength(s.brush) + step);
        Editor_Say(s, "brush: strength " + EditorPanel_StrengthText(Editor_BrushStrength(s.brush)));
        return;
    }
    Editor_ChangeBricks(s.doc, s.doc.selection, [step](forge::PlacedBrick &b) {
        b.strength = Editor_StrengthInClass(b.design, b.strength + step);
    });
    const std::vector<std::string> shown = EditorPanel_BrushLines(s);
    Editor_Say(s, Changed(s) + ": " + shown[2]);
}

static void StepBonus(EditorState &s, int step) {
    if (s.doc.selection.empty()) {
        s.brush.bonus = Editor_StepBonus(s.brush.bonus, step);
        Editor_Say(s, "brush: bonus " + EditorPanel_BonusName(s.brush.bonus));
        return;
    }
    // The new bonus is stepped from the first selected brick's bonus and then given to every
    // selected brick, so a selection with mixed bonuses becomes uniform.
    const int bonus = Editor_StepBonus(s.doc.plan.bricks[s.doc.selection.front()].bonus, step);
    Editor_ChangeBricks(s.doc, s.doc.selection, [bonus](forge::PlacedBrick &b) { b.bonus = bonus; });
    Editor_Say(s, Changed(s) + ": bonus " + EditorPanel_BonusName(bonus));
}

// The name after `current` in a list of names (wrapping).
static std::string StepName(const char *const *names, int count, const std::string &current, int step) {
    // A current name not in the list leaves `at` at 0, so a step of 1 gives the second name and -1
    // the last; if the name appears twice, the later match wins.
    int at = 0;
    for (int i = 0; i < count; ++i)
        if (current == names[i])
            at = i;
    return names[((at + step) % count + count) % count];
}

static void StepIsland(EditorState &s, int step) {
    Editor_SetIsland(s.doc, StepName(forge::kIslands, forge::kIslandCount, s.doc.plan.island, step));
}

static void StepMusic(EditorState &s, int step) {
    Editor_SetMusic(s.doc, StepName(forge::kLevelTunes, forge::kLevelTuneCount, s.doc.plan.music, step));
    // The tune is started at once so the choice can be heard while editing.
    Level_StartMusic(s.doc.plan.music.c_str());
}

// `value` moved by `steps` units, kept on whole units and within [lowest, highest].
static float StepValue(float value, int steps, float unit, float lowest, float highest) {
    // Off-grid values are snapped while stepping: gravity 0.0034 stepped up by one unit of 0.001
    // gives round(3.4 + 1) = 4, so 0.004. The clamp is done in double and then narrowed to float.
    const double moved = std::round(value / unit + steps) * unit;
    return static_cast<float>(std::fmin(highest, std::fmax(lowest, moved)));
}

static void StepGravity(EditorState &s, int step) {
    const forge::LevelPlan &p = s.doc.plan;
    // The lower bound is one gravity step, so these keys never take gravity down to zero.
    Editor_SetPhysics(s.doc, StepValue(p.gravity, step, kGravityStep, kGravityStep, forge::kMaxGravity), p.maxSpeed,
                      p.increment);
}

static void StepMaxSpeed(EditorState &s, int step) {
    const forge::LevelPlan &p = s.doc.plan;
    Editor_SetPhysics(s.doc, p.gravity,
                      StepValue(p.maxSpeed, step, kSpeedStep, forge::kMinSpeed, forge::kMaxFallPerFrame), p.increment);
}

static void StepIncrement(EditorState &s, int step) {
    const forge::LevelPlan &p = s.doc.plan;
    // Unlike gravity, the speed increment may be stepped down to exactly 0.
    Editor_SetPhysics(s.doc, p.gravity, p.maxSpeed, StepValue(p.increment, step, kIncrementStep, 0, forge::kMaxIncrement));
}

// Steps to the next problem and selects the bricks it is about.
static void StepProblem(EditorState &s, int step) {
    const int count = static_cast<int>(s.checks.problems.size());
    if (count == 0) {
        Editor_Say(s, "no problems: the level is sound");
        return;
    }
    // problemShown -1 means none is shown yet. The first N then lands on problem 0 (-1 + 1), and
    // the first Shift+N lands on the last, ((0 - 1) % count + count) % count = count - 1. Brick
    // indices at or past the end of the brick list are left out of the selection.
    const int from = s.ui.problemShown < 0 ? (step > 0 ? -1 : 0) : s.ui.problemShown;
    s.ui.problemShown = ((from + step) % count + count) % count;
    std::vector<int> bricks;
    for (int b : s.checks.problems[s.ui.problemShown].bricks)
        if (b < static_cast<int>(s.doc.plan.bricks.size()))
            bricks.push_back(b);
    Editor_Select(s.doc, bricks);
}

static void TestPlay(EditorState &s, int) { EditorPlay_Run(s); }

static void Prove(EditorState &s, int) {
    // P toggles: a running proof is stopped. Otherwise a proof starts only when the checks found
    // no problem at all, not merely none that stops the game, and it is given the current
    // revision.
    if (s.prove.state == PROVE_RUNNING) {
        Editor_ProveStop(s.prove);
        Editor_Say(s, "prove it: stopped");
        return;
    }
    if (!Editor_LevelIsSound(s.checks)) {
        Editor_Say(s, "prove it: the level has problems to mend first (F2 lists them)");
        return;
    }
    Editor_ProveStart(s.prove, s.prover, s.gameFolder, s.doc.plan, s.doc.revision);
}

// Editor_RunKey takes the first row whose key and modifiers both match. The last field is passed
// to the command as-is: a direction, the fine-move flag, or the strength amount.
static const EditorCommand kCommands[] = {
    {KEY_F1, MOD_NONE, "F1", "this help", ToggleHelp, 0},
    {KEY_F2, MOD_NONE, "F2", "list every problem of the level", ToggleProblemList, 0},
    {KEY_TAB, MOD_NONE, "Tab", "the level alone, as the game shows it", ToggleClean, 0},
    {KEY_G, MOD_NONE, "G", "snap to the 20-pixel grid on or off", ToggleSnap, 0},
    {KEY_N, MOD_CTRL, "Ctrl+N", "new level (pressed twice over unsaved changes)", NewLevel, 0},
    {KEY_O, MOD_CTRL, "Ctrl+O", "open: pick or type a path (twice over unsaved changes)", Open, 0},
    {KEY_S, MOD_CTRL, "Ctrl+S", "save the level source", Save, 0},
    {KEY_S, MOD_CTRL_SHIFT, "Ctrl+Shift+S", "save under another name or path (~ is home)", SaveAs, 0},
    {KEY_E, MOD_CTRL, "Ctrl+E", "export the map beside the source (.map)", ExportMap, 0},
    {KEY_Z, MOD_CTRL, "Ctrl+Z", "undo", Undo, 0},
    {KEY_Y, MOD_CTRL, "Ctrl+Y", "redo", Redo, 0},
    {KEY_Z, MOD_CTRL_SHIFT, "Ctrl+Shift+Z", "redo", Redo, 0},
    {KEY_A, MOD_CTRL, "Ctrl+A", "select every brick", SelectAll, 0},
    {KEY_C, MOD_CTRL, "Ctrl+C", "copy the selected bricks", Copy, 0},
    {KEY_X, MOD_CTRL, "Ctrl+X", "cut the selected bricks", Cut, 0},
    {KEY_V, MOD_CTRL, "Ctrl+V", "paste at the pointer", Paste, 0},
    {KEY_BACKSPACE, MOD_NONE, "Backspace", "erase the selected bricks", Editor_EraseSelection, 0},
    {KEY_ESCAPE, MOD_NONE, "Escape", "close the help or list, else drop the selection", Escape, 0},
    {KEY_LEFT, MOD_NONE, "Arrows", "move the selected bricks a cell (a pixel without snap)", MoveLeft, 0},
    {KEY_RIGHT, MOD_NONE, nullptr, nullptr, MoveRight, 0},
    {KEY_UP, MOD_NONE, nullptr, nullptr, MoveUp, 0},
    {KEY_DOWN, MOD_NONE, nullptr, nullptr, MoveDown, 0},
    {KEY_LEFT, MOD_SHIFT, "Shift+Arrows", "move the selected bricks a pixel", MoveLeft, 1},
    {KEY_RIGHT, MOD_SHIFT, nullptr, nullptr, MoveRight, 1},
    {KEY_UP, MOD_SHIFT, nullptr, nullptr, MoveUp, 1},
    {KEY_DOWN, MOD_SHIFT, nullptr, nullptr, MoveDown, 1},
    {KEY_LBRACKET, MOD_NONE, "[ ]", "previous or next brick design", StepDesign, -1},
    {KEY_RBRACKET, MOD_NONE, nullptr, nullptr, StepDesign, 1},
    {KEY_MINUS, MOD_NONE, "- =", "strength down or up (selection, else brush)", StepStrength, -1},
    {KEY_EQUAL, MOD_NONE, nullptr, nullptr, StepStrength, 1},
    {KEY_MINUS, MOD_SHIFT, "Shift+- Shift+=", "strength down or up by 10", StepStrength, -kStrengthBigStep},
    {KEY_EQUAL, MOD_SHIFT, nullptr, nullptr, StepStrength, kStrengthBigStep},
    {KEY_B, MOD_NONE, "B  Shift+B", "next or previous bonus (selection, else brush)", StepBonus, 1},
    {KEY_B, MOD_SHIFT, nullptr, nullptr, StepBonus, -1},
    {KEY_I, MOD_NONE, "I  Shift+I", "next or previous island", StepIsland, 1},
    {KEY_I, MOD_SHIFT, nullptr, nullptr, StepIsland, -1},
    {KEY_M, MOD_NONE, "M  Shift+M", "next or previous tune (and hear it)", StepMusic, 1},
    {KEY_M, MOD_SHIFT, nullptr, nullptr, StepMusic, -1},
    {KEY_F5, MOD_NONE, "F5 F6", "gravity down or up", StepGravity, -1},
    {KEY_F6, MOD_NONE, nullptr, nullptr, StepGravity, 1},
    {KEY_F7, MOD_NONE, "F7 F8", "top speed down or up", StepMaxSpeed, -1},
    {KEY_F8, MOD_NONE, nullptr, nullptr, StepMaxSpeed, 1},
    {KEY_F9, MOD_NONE, "F9 F10", "speed increment down or up", StepIncrement, -1},
    {KEY_F10, MOD_NONE, nullptr, nullptr, StepIncrement, 1},
    {KEY_N, MOD_NONE, "N  Shift+N", "next or previous problem, its bricks selected", StepProblem, 1},
    {KEY_N, MOD_SHIFT, nullptr, nullptr, StepProblem, -1},
    {KEY_T, MOD_NONE, "T", "test-play the level (Escape comes back)", TestPlay, 0},
    {KEY_P, MOD_NONE, "P", "prove it: the game's own player plays it through", Prove, 0},
};

const EditorCommand *Editor_Commands(int *count) {
    *count = static_cast<int>(sizeof(kCommands) / sizeof(kCommands[0]));
    return kCommands;
}

bool Editor_RunKey(EditorState &s, EKeyboardLayout key, int modifiers) {
    // Modifiers must match exactly, so a row for Shift does not fire for Ctrl+Shift. False tells
    // the caller that no command took the key.
    for (const EditorCommand &c : kCommands)
        if (c.key == key && c.modifiers == modifiers) {
            c.run(s, c.step);
            return true;
        }
    return false;
}

void Editor_PlaceBrush(EditorState &s, int x, int y) {
    const forge::PlacedBrick b = EditorView_BrushBrick(s, x, y);
    // The tests run in order: inside the wall, then the brick limit, then room. A brick past the
    // edge is therefore reported even when the level is full, and a brick with no room is silently
    // not placed.
    if (!forge::insideWall(b))
        Editor_Say(s, std::string("a ") + forge::kBrickDesigns[b.design].name +
                          " here would reach past the wall's edge: not placed");
    else if (s.doc.plan.bricks.size() >= static_cast<size_t>(forge::kMaxBricks))
        Editor_Say(s, "a level holds at most " + std::to_string(forge::kMaxBricks) + " bricks: not placed");
    else if (Editor_HasRoom(s.doc.plan, b))
        Editor_AddBricks(s.doc, {b}, false);
}
