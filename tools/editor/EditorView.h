// The level on screen. Underneath, the game's own frame of the level at its start, drawn
// by the game's own code from the level's own map bytes: the island with its panel, the
// wall from the damage sheets, the monkeys, the rope and the grass. Over it (unless the
// clean view is asked for) the editor's marks: the grid's dots, each bonus brick's
// capsule, problem and selection frames, the brick under the pointer or the brush's ghost,
// a dragged band.
// Needs: the game's rules (level, play) and glue, engine (pictures), the editor's state.
#pragma once
#include "tools/editor/EditorState.h"

// The pictures a frame of the game needs; false when one is missing. A game (test-play)
// frees them at its end: they are loaded again after it.
bool EditorView_Load();
void EditorView_Free();

// Brings the game's wall and island up to the edited level (when it changed).
void EditorView_Follow(EditorState &s);
// Stands the game's wall up again from the level, even when it did not change (after a
// test-play, whose game has left its own wall behind).
void EditorView_Reset(EditorState &s);

void EditorView_Draw(const EditorState &s);

// True when (x, y) lies in the wall area where bricks go.
bool EditorView_InWall(int x, int y);
// The brush's brick at the pointer: placed with the pointer in its top-left cell.
forge::PlacedBrick EditorView_BrushBrick(const EditorState &s, int x, int y);
