// The editor's life: the game's own direct start (its window, pointer and sounds, and
// what the menu loads for a game), the editor's pictures, the level to edit, the frame
// loop, and the shutdown in reverse.
// Needs: the game's start-up (shell/entry), the editor's state, view, panel, input.
#pragma once
#include "tools/editor/EditorCli.h"
#include "tools/editor/EditorState.h"

// False (said on standard error) when the window or a picture is missing; a level that
// cannot be opened is said in the window. EditorApp_Close releases what was opened
// either way.
bool EditorApp_Open(EditorState &s, const EditorOptions &options);
// One frame: the input, the checks, the background run, the drawing and the flip.
void EditorApp_Frame(EditorState &s);
void EditorApp_Close(EditorState &s);

// The whole editor in its window; the exit status.
int EditorApp_Main(const EditorOptions &options);
