// The editor's input, once a frame from the engine's record of the frame: keys pressed
// since the last frame run their commands (or go to an open prompt), and the pointer
// picks designs, places, selects, moves, paints, bands and erases bricks.
// Needs: the editor's state, commands, prompt, view and panel; engine (input).
#pragma once
#include "tools/editor/EditorState.h"

void EditorInput_Frame(EditorState &s);
// Forgets what was held, so keys and the button held when the editor takes over again
// (after a test-play) do nothing until pressed anew.
void EditorInput_Reset(EditorState &s);
