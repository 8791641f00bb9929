// KInput: the mouse and keyboard as they are now (polled, never evented), the pointer's
// visibility counter and warp, and the game's view of the two gamepads.
// Needs: engine (the key table, the gamepad layer), its platform layer.
#pragma once
#include <cstdint>
#include "engine/KWindow.h"
#include "engine/KeyTable.h"

// The input of one frame, read once when a frame is flipped (and when input starts):
// the game's rules decide a whole frame from this one reading, and a recorded game is
// this record, frame by frame. Screens that wait for the player between two flips read
// the live state instead (isPressed, getMouseX...).
#define K_FRAME_PADS 2
#define K_FRAME_PAD_BUTTONS 32   // one bit each in padButtons
struct KFrameInput {
    int mouseX = 0, mouseY = 0;      // window- (or scene-) relative, as getMouseX reads it
    bool button = false;             // left mouse button
    bool keys[KEY_COUNT] = {};       // by EKeyboardLayout value
    int8_t padX[K_FRAME_PADS] = {};  // -1 left, 0 centre, 1 right (enabled pads only)
    uint32_t padButtons[K_FRAME_PADS] = {};   // bit n: button index n (0..31)

    bool padButton(int pad, int index) const
    {
        return pad >= 0 && pad < K_FRAME_PADS && index >= 0 && index < K_FRAME_PAD_BUTTONS && ((padButtons[pad] >> index) & 1);
    }
};

class KInput {
public:
    static void initInput(KWindowHandle window);
    static int getMouseX();
    static int getMouseY();
    static bool getLeftButtonState();
    static void showPointer();
    static void hidePointer();
    static void mousePointerTo(long x, long y);
    // One direct step of the system pointer, outside the counted show/hide: the game
    // shows it while its own pointer is off the scene and hides it again on return.
    static void showSystemPointer(bool show);
    static bool isPressed(EKeyboardLayout key);
    static void waitForKeyRelease(EKeyboardLayout key);

    // The frame's record: taken anew by readFrameInput (the window's flip calls it), moved
    // by the game's own pointer moves. The observer, when set, sees every record taken.
    static const KFrameInput &frameInput();
    static void readFrameInput();
    static void setFrameInputObserver(void (*observer)(const KFrameInput &input));

    // gamepads 0 and 1
    static bool joyEnable(char pad);
    static void joyDisable(char pad);
    static bool joyLeft(char pad);
    static bool joyRight(char pad);
    static bool joyButtonN(char pad, long index);

    static int32_t _cursorVis;   // 0 shown, -1 hidden
    static bool joystick[2];     // enabled by the game and a pad in the slot
    static bool joyWanted[2];    // enabled by the game: a pad plugged in later counts at once
};
