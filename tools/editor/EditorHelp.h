// The overlays over the wall: the help (F1), every command from the command table with
// the pointer's ways, and the list of the level's problems (F2).
// Needs: the editor's state, its commands and text.
#pragma once
#include "tools/editor/EditorState.h"

#include <string>
#include <vector>

// The help's lines, as drawn.
std::vector<std::string> EditorHelp_Lines();

void EditorHelp_Draw(const EditorState &s);
