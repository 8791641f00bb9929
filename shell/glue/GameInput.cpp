// The frame's input as the game's rules read it.
#include "shell/glue/GameInput.h"

bool isGamePad = false;

static const int kGamePad = 0;
static const int kFireButton = 0;

bool Input_KeyDown(EKeyboardLayout key) {
    return static_cast<int>(key) >= 0 && key < KEY_COUNT && KInput::frameInput().keys[key];
}

bool Input_ButtonDown() { return KInput::frameInput().button; }

// As GetMouseX: the position as a 16-bit screen coordinate.
int Input_PointerX() { return static_cast<short>(KInput::frameInput().mouseX); }
int Input_PointerY() { return static_cast<short>(KInput::frameInput().mouseY); }

void Input_MovePointer(int x, int y) { KInput::mousePointerTo(x, y); }

bool Input_PadLeft() { return isGamePad && KInput::frameInput().padX[kGamePad] < 0; }
bool Input_PadRight() { return isGamePad && KInput::frameInput().padX[kGamePad] > 0; }
bool Input_PadFire() { return isGamePad && KInput::frameInput().padButton(kGamePad, kFireButton); }
