// The test-control API of the headless backend: clock, input script, pads, hooks and
// the recorded draw list, message boxes and launches.
#include "engine/KGamepad.h"
#include "engine/KGraphic.h"
#include "engine/KMiscTools.h"
#include "engine/KRandom.h"
#include "engine/platform/headless/HeadlessState.h"

namespace Headless {

// A function-local static, built on first use: the one record that the control calls here and the
// platform functions both read and write.
State &state()
{
    static State s;
    return s;
}

void reset()
{
    // Assigning a fresh State returns the clock, script, pads, hooks, textures and records to
    // their defaults at once. The engine statics below live outside the record, so each is set
    // back by hand.
    state() = State();
    KWindow::_hwnd = nullptr;
    KWindow::_openGLContext = nullptr;
    KWindow::_quit = false;
    KWindow::_maxFrameTime = 15;
    KWindow::hasRectangleText = false;
    KWindow::lastFlipTime = 0;
    KWindow::forgetFramePace();
    KWindow::setFramePacing(true);
    KWindow::forcePowerOfTwoTextures(false);
    KWindow::setBetweenFrames(nullptr);
    KWindow::setWindowScale(1);
    KWindow::setSoftwareWindow(false);
    KInput::_cursorVis = 0;
    KInput::joystick[0] = KInput::joystick[1] = false;
    KInput::joyWanted[0] = KInput::joyWanted[1] = false;
    // Every slot's queue and cookies are emptied before initHID runs, so it starts with no pads.
    for (int pad = 0; pad < PAD_SLOTS; pad++) {
        g_hid_queue[pad] = nullptr;
        xAxisCookie[pad] = yAxisCookie[pad] = 0;
        for (int b = 0; b < PAD_BUTTONS; b++)
            buttonCookie[pad][b] = 0;
    }
    currentPad = 0;
    initHID();
    KGraphic::screenWidth = KGraphic::screenHeight = KGraphic::screenDepth = 0;
    KGraphic::_graphicQuality = true;
    KMiscTools::setMessageBoxHook(nullptr);
    KRandom::setState(1);
    KInput::setFrameInputObserver(nullptr);
    // Read last, so the engine's input state already shows the emptied script: no keys or button
    // down, and the mouse at 0,0.
    KInput::readFrameInput();   // the script's empty input
}

// Whole milliseconds, with the remainder dropped: 2500 µs reads as 2.
uint32_t clockMs() { return (uint32_t)state().micros / 1000u; }
uint64_t clockMicros() { return state().micros; }
// The count is widened before the multiply, so a large ms cannot wrap in 32 bits.
void advanceMs(uint32_t ms) { state().micros += (uint64_t)ms * 1000; }
void setClockMicros(uint64_t us) { state().micros = us; }

void setMouse(int x, int y)
{
    state().mouseX = x;
    state().mouseY = y;
}
void setMouseButton(bool down) { state().mouseButton = down; }
void setKey(EKeyboardLayout key, bool down)
{
    // A key outside the layout table is ignored. Otherwise it is turned into its key code through
    // KeyboardLayout.
    if ((int)key >= 0 && (int)key < KEY_COUNT)
        setKeyCode(KeyboardLayout[key].keyCode, down);
}
void setKeyCode(int keyCode, bool down)
{
    // Codes outside 0..127 are dropped, which matches the 128-bit set and Plat_KeyDown.
    if (keyCode >= 0 && keyCode < 128)
        state().keys[keyCode] = down;
}
void releaseAllKeys() { state().keys.reset(); }
void requestQuit() { state().quitRequested = true; }
void setFocus(bool focused) { state().focused = focused; }
void setThreads(bool available) { state().threads = available; }
int mouseX() { return state().mouseX; }
int mouseY() { return state().mouseY; }
// Hides minus shows, counted by Plat_ShowCursor. Zero means they balance.
int cursorHideDepth() { return state().hideDepth; }

void setRetraceDisplay(int hz)
{
    // A negative rate clamps to 0, which turns retrace modelling off. Clearing shownKnown means
    // the first swap after the change is never skipped as a repeat.
    state().retraceHz = hz < 0 ? 0 : hz;
    state().shownKnown = false;
}

uint32_t skippedSwaps() { return state().skippedSwaps; }

// FNV-1a, continued over the frame's operations.
void noteFrameOperation(const void *bytes, size_t count)
{
    State &s = state();
    // With no retrace display, SwapOnRetrace never reads the hash, so none is kept.
    if (!s.retraceHz)
        return;
    // A zero hash marks a new frame, because SwapOnRetrace zeroes it after each swap. Hashing then
    // starts from the FNV offset basis and continues across calls, so the order of operations
    // changes the result.
    uint64_t h = s.frameHash ? s.frameHash : 1469598103934665603ull;
    const unsigned char *b = static_cast<const unsigned char *>(bytes);
    for (size_t i = 0; i < count; i++)
        h = (h ^ b[i]) * 1099511628211ull;
    s.frameHash = h;
}

int addPad(const PadDevice &device)
{
    PadScript p;
    p.device = device;
    state().pads.push_back(p);
    // The returned index is the device number for the other pad calls. Its slot stays -1 until a
    // scan or bind gives it one.
    return (int)state().pads.size() - 1;
}

static PadScript *pad(int device)
{
    if (device < 0 || device >= (int)state().pads.size())
        return nullptr;
    return &state().pads[device];
}

int plugPad(const PadDevice &device)
{
    const int number = addPad(device);
    KPadDevice described;
    Headless_DescribePad(device, &described);
    // The slot is cleared before the pad is announced, so it posts no events until the gamepad
    // layer binds it.
    state().pads[number].slot = -1;
    Pad_DeviceArrived(described, number);
    return number;
}

void unplugPad(int device)
{
    PadScript *p = pad(device);
    // An unknown or unbound device is ignored. The slot is cleared before Pad_DeviceLeft is
    // called.
    if (!p || p->slot < 0)
        return;
    const int slot = p->slot;
    p->slot = -1;
    Pad_DeviceLeft(slot);
}

void pushPadAxis(int device, int axis, int32_t value)
{
    PadScript *p = pad(device);
    // Only axes 0 and 1 exist. The value is stored even while unbound, but it is posted only when
    // bound: axis 1 goes out as cookie 2.
    if (!p || axis < 0 || axis > 1)
        return;
    p->axis[axis] = value;
    if (p->slot >= 0)
        Pad_PostEvent(p->slot, PAD_AXIS_COOKIE + axis, value);
}

void pushPadButton(int device, int usage, bool down)
{
    PadScript *p = pad(device);
    if (!p)
        return;
    // The usage is not range-checked; the map adds an entry for it. Usage 3 posts as cookie 103.
    p->buttons[usage] = down;
    if (p->slot >= 0)
        Pad_PostEvent(p->slot, PAD_BUTTON_COOKIE + usage, down ? 1 : 0);
}

void setPadAxis(int device, int axis, int32_t value)
{
    PadScript *p = pad(device);
    // The set calls post only on a change, so repeating a value sends nothing; the push calls
    // always post. A button never touched reads false, so setting it up posts but setting it down
    // does not.
    if (p && axis >= 0 && axis <= 1 && p->axis[axis] != value)
        pushPadAxis(device, axis, value);
}

void setPadButton(int device, int usage, bool down)
{
    PadScript *p = pad(device);
    if (p && p->buttons[usage] != down)
        pushPadButton(device, usage, down);
}

// flipHook runs after every swap with the flip count. pumpHook runs on every poll, sleep and idle
// wait.
void setFlipHook(std::function<void(uint32_t)> hook) { state().flipHook = std::move(hook); }
void setPumpHook(std::function<void()> hook) { state().pumpHook = std::move(hook); }
// 0 turns the automatic quit off.
void setQuitAfterFlips(uint32_t flips) { state().quitAfterFlips = flips; }

// The rates a full-screen attempt may succeed with. With the default empty list, every attempt
// fails.
void setDisplayRates(const std::vector<int> &rates) { state().displayRates = rates; }
const std::vector<int> &triedRates() { return state().triedRates; }
bool letterboxed() { return state().letterboxed; }

const std::vector<DrawRecord> &drawList() { return state().draws; }
// The flip counter is kept, so DrawRecord.frame goes on counting after a clear.
void clearDrawList() { state().draws.clear(); }
uint32_t flipCount() { return state().flips; }
uint32_t clearCount() { return state().clears; }
WorldView worldView() { return state().view; }

int liveTextures() { return (int)state().textures.size(); }
// info may be null, which just tests whether the texture exists.
bool textureInfo(uint32_t id, TextureInfo *info)
{
    auto it = state().textures.find(id);
    if (it == state().textures.end())
        return false;
    if (info)
        *info = it->second;
    return true;
}

bool windowOpen() { return state().windowOpen; }
bool windowed() { return state().windowed; }
std::string windowTitle() { return state().title; }
const std::vector<Message> &messages() { return state().messages; }
void clearMessages() { state().messages.clear(); }
const std::vector<std::string> &launched() { return state().launched; }

} // namespace Headless
