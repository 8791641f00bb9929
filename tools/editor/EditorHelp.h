// The overlays over the wall: the help (F1), every command from the command table with
// the pointer's ways, the list of the level's problems (F2), and the faults of a source
// that could not be opened.
// Needs: the editor's state, its commands and text.
#pragma once
#include "tools/editor/EditorState.h"

#include <string>
#include <vector>

// The help's lines, as drawn.
std::vector<std::string> EditorHelp_Lines();

// The lines of the overlay that is up, as drawn (none when none is).
std::vector<std::string> EditorHelp_OverlayLines(const EditorState &s);

// Whether an overlay is up, and all of them closed (Escape, a click).
bool EditorHelp_AnyOpen(const EditorState &s);
void EditorHelp_CloseAll(EditorState &s);

// The faults of a source that could not be opened, over everything else until closed.
void EditorHelp_Draw(const EditorState &s);
