// Test-play: the edited level played in the editor's own window through the game's own
// start path (what the menu loads for a game, then a game from level 1), as a one-level
// set in a temporary folder. The game ends straight back here (a trial game: no end
// screens, no progress saved) on Escape, when the level is cleared or the lives are lost;
// the editor then shows the level as it was.
// Needs: the game (level sets, the menu's loading, the game loop), the editor's state and view.
#pragma once
#include "tools/editor/EditorState.h"

// A level with problems is played as it is, unless one of them stops the game (then
// false, with the reason on the status line); false too when the set cannot be made.
bool EditorPlay_Run(EditorState &s);
