// The file prompts: "open" lists the level sources and sub-folders of the level's folder
// (Up and Down pick, Return opens or goes into the folder) or takes a typed path; "save
// as" takes a name or path typed on the keyboard (Return saves, ".lvl" added when
// missing; an existing file is replaced only on a second Return, a read-only one never).
// Both change folder on a typed folder ("~" the home folder). Escape leaves either.
// Needs: the editor's state and commands, tools/levelkit (the sources of a folder).
#pragma once
#include "tools/editor/EditorState.h"

void EditorPrompt_Open(EditorState &s);
void EditorPrompt_SaveAs(EditorState &s);

// A key pressed while a prompt is up (every key goes to it); `shift` held or not.
void EditorPrompt_Key(EditorState &s, EKeyboardLayout key, bool shift);

void EditorPrompt_Draw(const EditorState &s);
