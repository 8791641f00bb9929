// Every command of the editor, each on its key: one table that the keyboard is matched
// against and that the help overlay (F1) lists, so the two never disagree.
// Needs: the editor's state and its model, engine (the key list).
#pragma once
#include "tools/editor/EditorState.h"

enum EditorModifiers { MOD_NONE = 0, MOD_SHIFT = 1, MOD_CTRL = 2, MOD_CTRL_SHIFT = 3 };

struct EditorCommand {
    EKeyboardLayout key;
    int modifiers;              // exactly these held
    const char *keys;           // as the help writes them
    const char *does;           // what the help says
    void (*run)(EditorState &s, int step);
    int step;                   // handed to run: a direction or an amount
};

const EditorCommand *Editor_Commands(int *count);

// Runs the command on `key` with `modifiers` held; false when there is none.
bool Editor_RunKey(EditorState &s, EKeyboardLayout key, int modifiers);

// Whether the level may be dropped for `why`: it has no unsaved changes, or the same
// request came at the same revision before. Else the request is taken back and the
// status line says that `again` (e.g. "Ctrl+Q again quits") drops the changes.
bool Editor_MayDiscard(EditorState &s, EditorDiscard why, const char *again);

// The commands also reached from elsewhere (the pointer, the prompt, the tests).
void Editor_PlaceBrush(EditorState &s, int x, int y);
void Editor_EraseSelection(EditorState &s, int step);
// False when the level could not be saved (said on the status line).
bool Editor_SaveAs(EditorState &s, const std::string &path);
void Editor_Open(EditorState &s, const std::string &path);
