// The web backend's keyboard table and pointer mapping: plain C++, without the browser, so
// that the native tests can check them. Keys are taken by their place on the keyboard
// (KeyboardEvent.code), as the desktop takes scancodes: the same keys whatever the layout.
#include "engine/platform/web/WebState.h"

#include <cmath>
#include <cstring>

namespace {

// A row of the key table: the virtual key code and the KeyboardEvent.code that gives it, with an
// optional second code that gives it too.
struct WebKey {
    // Every code in the table is below 128, so OnKey's mask of 127 leaves it unchanged as an index
    // into the key arrays.
    int code;
    // Every row has a domCode; alternative is null where only one code names the key.
    const char *domCode, *alternative;
};

// Virtual key codes of the key table and their keys on the page. The Command key is
// either Control.
const WebKey WEB_KEYS[] = {
    {0x7B, "ArrowLeft", nullptr},
    {0x7E, "ArrowUp", nullptr},
    {0x7D, "ArrowDown", nullptr},
    {0x7C, "ArrowRight", nullptr},
    {0x31, "Space", nullptr},
    {0x38, "ShiftLeft", nullptr},
    {0x3C, "ShiftRight", nullptr},
    {0x24, "Enter", "NumpadEnter"},
    {0x3E, "ControlRight", nullptr},
    {0x3B, "ControlLeft", nullptr},
    {0x7A, "F1", nullptr},
    {0x78, "F2", nullptr},
    {0x63, "F3", nullptr},
    {0x76, "F4", nullptr},
    {0x60, "F5", nullptr},
    {0x61, "F6", nullptr},
    {0x62, "F7", nullptr},
    {0x64, "F8", nullptr},
    {0x65, "F9", nullptr},
    {0x6D, "F10", nullptr},
    {0x67, "F11", nullptr},
    {0x6F, "F12", nullptr},
    {0x33, "Backspace", nullptr},
    {0x30, "Tab", nullptr},
    {0x35, "Escape", nullptr},
    {0x00, "KeyA", nullptr},
    {0x0B, "KeyB", nullptr},
    {0x08, "KeyC", nullptr},
    {0x02, "KeyD", nullptr},
    {0x0E, "KeyE", nullptr},
    {0x03, "KeyF", nullptr},
    {0x05, "KeyG", nullptr},
    {0x04, "KeyH", nullptr},
    {0x22, "KeyI", nullptr},
    {0x26, "KeyJ", nullptr},
    {0x28, "KeyK", nullptr},
    {0x25, "KeyL", nullptr},
    {0x2E, "KeyM", nullptr},
    {0x2D, "KeyN", nullptr},
    {0x1F, "KeyO", nullptr},
    {0x23, "KeyP", nullptr},
    {0x0C, "KeyQ", nullptr},
    {0x0F, "KeyR", nullptr},
    {0x01, "KeyS", nullptr},
    {0x11, "KeyT", nullptr},
    {0x20, "KeyU", nullptr},
    {0x09, "KeyV", nullptr},
    {0x0D, "KeyW", nullptr},
    {0x07, "KeyX", nullptr},
    {0x10, "KeyY", nullptr},
    {0x06, "KeyZ", nullptr},
    {0x1D, "Digit0", nullptr},
    {0x12, "Digit1", nullptr},
    {0x13, "Digit2", nullptr},
    {0x14, "Digit3", nullptr},
    {0x15, "Digit4", nullptr},
    {0x17, "Digit5", nullptr},
    {0x16, "Digit6", nullptr},
    {0x1A, "Digit7", nullptr},
    {0x1C, "Digit8", nullptr},
    {0x19, "Digit9", nullptr},
    {0x52, "Numpad0", nullptr},
    {0x53, "Numpad1", nullptr},
    {0x54, "Numpad2", nullptr},
    {0x55, "Numpad3", nullptr},
    {0x56, "Numpad4", nullptr},
    {0x57, "Numpad5", nullptr},
    {0x58, "Numpad6", nullptr},
    {0x59, "Numpad7", nullptr},
    {0x5B, "Numpad8", nullptr},
    {0x5C, "Numpad9", nullptr},
    {0x43, "NumpadMultiply", nullptr},
    {0x45, "NumpadAdd", nullptr},
    {0x4E, "NumpadSubtract", nullptr},
    {0x41, "NumpadDecimal", nullptr},
    {0x4B, "NumpadDivide", nullptr},
    {0x47, "NumLock", "NumpadClear"},
    {0x37, "ControlLeft", "ControlRight"},
    {0x3A, "AltLeft", nullptr},
    {0x3D, "AltRight", nullptr},
    {0x39, "CapsLock", nullptr},
    {0x6B, "F14", nullptr},
    {0x29, "Semicolon", nullptr},
    {0x18, "Equal", nullptr},
    {0x2B, "Comma", nullptr},
    {0x1B, "Minus", nullptr},
    {0x2F, "Period", nullptr},
    {0x2C, "Slash", nullptr},
    {0x32, "Backquote", nullptr},
    {0x21, "BracketLeft", nullptr},
    {0x2A, "Backslash", nullptr},
    {0x1E, "BracketRight", nullptr},
    {0x27, "Quote", nullptr},};

} // namespace

// Collects the code of every row whose domCode or alternative equals domCode, in table order, up
// to max. A key can give two codes: "ControlRight" gives 0x3E from its own row and 0x37 from the
// Command row. With max 1 it gives only 0x3E.
int WebKeys_CodesOf(const char *domCode, int *codes, int max)
{
    int n = 0;
    for (const WebKey &k : WEB_KEYS)
        if (domCode && n < max &&
            (std::strcmp(k.domCode, domCode) == 0 || (k.alternative && std::strcmp(k.alternative, domCode) == 0)))
            codes[n++] = k.code;
    // Zero for a null or unknown code; OnKey then leaves the event to the browser.
    return n;
}

// Maps one page coordinate to a scene pixel in proportion to the canvas's size. For example, a
// canvas at left 100 and 1600 wide over an 800-wide scene maps page x 900 to (900 - 100) * 800 /
// 1600 = 400.
int WebKeys_ScenePoint(double page, double start, double extent, int scene)
{
    // A canvas with no width or height maps every point to 0 instead of dividing by zero.
    if (extent <= 0)
        return 0;
    // Floor, not truncation, so points before the canvas stay negative: page x 99 gives -0.5 and
    // so -1, not 0. Nothing is clamped, so points past the far edge give the scene's size or more.
    return (int)std::floor((page - start) * scene / extent);
}
