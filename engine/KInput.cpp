// KInput: polled mouse and keyboard, the pointer's show/hide counter and warp, and the
// game's gamepad calls over the gamepad layer.
#include "engine/KInput.h"
#include "engine/KGamepad.h"
#include "engine/platform/Platform.h"

int32_t KInput::_cursorVis;
bool KInput::joystick[2];
bool KInput::joyWanted[2];

static_assert(K_FRAME_PADS == PAD_SLOTS, "the frame record holds every pad");
static_assert(K_FRAME_PAD_BUTTONS == PAD_USAGE_BUTTONS, "the frame record holds every counted button");
static KFrameInput frameRecord;
static void (*frameObserver)(const KFrameInput &);

// The count starts again at shown, and so does the system pointer: a hide still counted
// is handed back first. Were it kept, the system's nested count would hold one hide the
// counter no longer knows of, and no later showPointer could show the pointer again
// (start-up hides the pointer before it starts input, and the menu hides it once more).
void KInput::initInput(KWindowHandle)
{
    showPointer();
    _cursorVis = 0;
    initHID();
    joystick[0] = joystick[1] = false;
    joyWanted[0] = joyWanted[1] = false;
    readFrameInput();
}

// A pad plugged in or out since the last look: an enabled slot follows its device.
static void followPlugs()
{
    static uint32_t seen;
    if (Pad_Changes() == seen)
        return;
    seen = Pad_Changes();
    for (int pad = 0; pad < PAD_SLOTS; pad++)
        KInput::joystick[pad] = KInput::joyWanted[pad] && checkGPSetup(pad, nullptr);
}

const KFrameInput &KInput::frameInput() { return frameRecord; }

void KInput::setFrameInputObserver(void (*observer)(const KFrameInput &)) { frameObserver = observer; }

// One reading of everything: pointer, button, every key of the table, and each pad's
// events drained once.
void KInput::readFrameInput()
{
    static int codes[KEY_COUNT];
    for (int k = 0; k < KEY_COUNT; k++)
        codes[k] = KeyboardLayout[k].keyCode;
    followPlugs();
    KFrameInput r;
    Plat_ReadInput(&r.mouseX, &r.mouseY, &r.button, codes, KEY_COUNT, r.keys);
    for (int pad = 0; pad < PAD_SLOTS; pad++) {
        int x = 0;
        Pad_Read(pad, &x, &r.padButtons[pad]);
        r.padX[pad] = (int8_t)(joystick[pad] ? x : 0);
    }
    frameRecord = r;
    if (frameObserver)
        frameObserver(frameRecord);
}

int KInput::getMouseX() { return Plat_MouseX(); }

int KInput::getMouseY() { return Plat_MouseY(); }

bool KInput::getLeftButtonState() { return Plat_MouseButton(); }

void KInput::showPointer()
{
    while (_cursorVis < 0) {
        Plat_ShowCursor(true);
        _cursorVis++;
    }
}

void KInput::hidePointer()
{
    while (_cursorVis >= 0) {
        Plat_ShowCursor(false);
        _cursorVis--;
    }
}

// The game's own moves of the pointer show in the frame's record at once.
void KInput::showSystemPointer(bool show) { Plat_ShowCursor(show); }

void KInput::mousePointerTo(long x, long y)
{
    Plat_WarpMouse((int)x, (int)y);
    frameRecord.mouseX = (int)x;
    frameRecord.mouseY = (int)y;
}

bool KInput::isPressed(EKeyboardLayout key)
{
    if ((int)key < 0 || (int)key >= KEY_COUNT)
        return false;
    return Plat_KeyDown(KeyboardLayout[key].keyCode);
}

// Our choice: the wait pauses up to 1 ms a pass rather than spinning (see flipBackBuffer).
void KInput::waitForKeyRelease(EKeyboardLayout key)
{
    while (isPressed(key))
        Plat_IdleWait();
}

static bool validPad(char pad) { return pad >= 0 && pad < PAD_SLOTS; }

bool KInput::joyEnable(char pad)
{
    if (!validPad(pad))
        return false;
    char name[PAD_NAME_LEN];
    joyWanted[(int)pad] = true;
    joystick[(int)pad] = checkGPSetup(pad, name);
    return joystick[(int)pad];
}

void KInput::joyDisable(char pad)
{
    if (validPad(pad))
        joystick[(int)pad] = joyWanted[(int)pad] = false;
}

bool KInput::joyLeft(char pad)
{
    followPlugs();
    return validPad(pad) && joystick[(int)pad] && checkGPXAxis(pad) < 0;
}

bool KInput::joyRight(char pad)
{
    followPlugs();
    return validPad(pad) && joystick[(int)pad] && checkGPXAxis(pad) > 0;
}

bool KInput::joyButtonN(char pad, long index) { return validPad(pad) && checkGPButtonN(pad, (int)index) > 0; }
