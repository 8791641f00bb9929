// The input the game's rules read during a frame: the engine's record of the frame (taken
// once at each flip) for the pointer, the button and the keys, and pad 0 while the game
// has it in use.
// Needs: engine (input).
#pragma once

#include "engine/KInput.h"

// True once start-up has enabled pad 0: only then do the rules look at it.
extern bool isGamePad;

bool Input_KeyDown(EKeyboardLayout key);
bool Input_ButtonDown();
int Input_PointerX();
int Input_PointerY();
void Input_MovePointer(int x, int y);   // seen by the rest of the frame at once
bool Input_PadLeft();
bool Input_PadRight();
bool Input_PadFire();                   // pad 0's first button
