// The headless backend's platform functions: no window and no GL. Time is virtual,
// input comes from the test's script, and every blit lands in the draw list.
#include "engine/KGamepad.h"
#include "engine/KGraphic.h"
#include "engine/KWindow.h"
#include "engine/platform/Platform.h"
#include "engine/platform/headless/HeadlessState.h"

#include <cstring>
#include <exception>
#include <thread>

using Headless::state;

// Each clock read moves virtual time on 1 µs, so two reads never match and a loop waiting for time
// to pass ends. Waits move it 1000 µs per millisecond.
static const uint64_t MICROS_PER_READ = 1;
static const uint64_t MICROS_PER_WAIT = 1000;

// --- window and frame -------------------------------------------------------------

void Plat_Init() {}

void Plat_PrepareGL() {}

void Plat_Shutdown()
{
    state().windowOpen = false;
}

// The size and depth are ignored, and opening always succeeds.
bool Plat_OpenWindow(int, int, int, bool, const char *title)
{
    state().windowOpen = true;
    state().windowed = true;
    state().title = title ? title : "";
    return true;
}

int Plat_OpenFullScreen(int, int)
{
    state().windowOpen = true;
    state().windowed = false;
    return PLAT_FS_OK;
}

// Every requested rate is logged in order. It succeeds only if the rate is listed in displayRates.
bool Plat_TryFullScreenRate(int, int, int rate)
{
    state().triedRates.push_back(rate);
    for (int r : state().displayRates)
        if (r == rate)
            return true;
    return false;
}

// Taking the fallback is recorded as letterboxing.
void Plat_FallbackFullScreen(int, int) { state().letterboxed = true; }

bool Plat_MakeCurrent() { return true; }

void Plat_SetTitle(const char *title) { state().title = title ? title : ""; }

// With a retrace display, a frame like the one shown is not swapped; any other waits for
// the next retrace.
static bool SwapOnRetrace()
{
    Headless::State &s = state();
    if (!s.retraceHz)
        return true;
    // A frame counts as a repeat only when a frame has been shown since the rate was last set and
    // the fingerprints are equal. frameHash is zeroed either way, so the next frame hashes from
    // the start.
    const bool same = s.shownKnown && s.frameHash == s.shownHash;
    s.shownHash = s.frameHash;
    s.shownKnown = true;
    s.frameHash = 0;
    if (same) {
        s.skippedSwaps++;
        return false;
    }
    // The period is in whole microseconds: at 60 Hz it is 16666. The clock moves to the next
    // boundary strictly after now, so 20000 becomes 33332, and 16666 also becomes 33332.
    const uint64_t period = 1000000u / (uint64_t)s.retraceHz;
    s.micros = (s.micros / period + 1) * period;
    return true;
}

bool Plat_Swap()
{
    Headless::State &s = state();
    const bool swapped = SwapOnRetrace();
    // Skipped swaps are counted too, so quitAfterFlips and the hook see every call.
    s.flips++;
    if (s.quitAfterFlips && s.flips >= s.quitAfterFlips)
        KWindow::_quit = true;
    if (s.flipHook)
        s.flipHook(s.flips);
    return swapped;
}

bool Plat_WindowActive() { return state().focused; }

void Plat_RaiseWindow() {}

// The hook runs before the check, so a hook that calls requestQuit gets its close in this same
// poll. The flag is consumed, which gives one close per request.
int Plat_PollEvent()
{
    Headless::State &s = state();
    if (s.pumpHook)
        s.pumpHook();
    if (s.quitRequested) {
        s.quitRequested = false;
        return PLAT_EVENT_CLOSE;
    }
    return PLAT_EVENT_NONE;
}

// No real sleep happens: virtual time advances by exactly ms milliseconds.
void Plat_Sleep(uint32_t ms)
{
    Headless::State &s = state();
    s.micros += (uint64_t)ms * MICROS_PER_WAIT;
    if (s.pumpHook)
        s.pumpHook();
}

void Plat_IdleWait()
{
    Headless::State &s = state();
    s.micros += MICROS_PER_WAIT;
    if (s.pumpHook)
        s.pumpHook();
}

// Returns the time before the 1 µs step.
uint64_t Plat_Microseconds()
{
    uint64_t now = state().micros;
    state().micros += MICROS_PER_READ;
    return now;
}

// --- textures and drawing ------------------------------------------------------------

bool Plat_PicturesAnySize() { return false; }

uint32_t Plat_PictureUpload(int width, int height, const uint8_t *, int depth, bool, const char *name)
{
    Headless::State &s = state();
    // Ids start at 1 and are never reused. Only the size, depth and name are kept, not the pixels.
    const uint32_t id = s.nextTexture++;
    s.textures[id] = Headless::TextureInfo{width, height, depth, name ? name : ""};
    return id;
}

void Plat_PictureDelete(uint32_t id) { state().textures.erase(id); }

void Plat_ScreenSetup(int, int) {}

void Plat_WorldView(int, int, float x, float y, float angle, float zoom, bool clear)
{
    // Every field is hashed, with clear as 1 or 0, so a change in any one of them makes the frame
    // differ.
    const float view[] = {x, y, angle, zoom, clear ? 1.0f : 0.0f};
    Headless::noteFrameOperation(view, sizeof(view));
    state().view = Headless::WorldView{x, y, angle, zoom};
    if (clear)
        state().clears++;
}

void Plat_ResetView()
{
    // One marker byte, so that a reset alone changes the fingerprint.
    const char reset = 'r';
    Headless::noteFrameOperation(&reset, 1);
    state().view = Headless::WorldView{0, 0, 0, 1};
}

static std::string baseName(const std::string &path)
{
    // Only '/' separates, so "a/b/c.png" gives "c.png" and a path with no slash is kept whole.
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void Plat_DrawQuad(const KQuad &b)
{
    Headless::DrawRecord r;
    auto it = state().textures.find(b.picture);
    // A blit of an unknown texture gets an empty path and picture.
    r.path = it != state().textures.end() ? it->second.path : std::string();
    r.picture = baseName(r.path);
    r.x1 = b.x1;
    r.y1 = b.y1;
    r.x2 = b.x2;
    r.y2 = b.y2;
    r.destX = b.destX;
    r.destY = b.destY;
    // Any blend mode other than copy counts as blended. The frame is the number of flips so far,
    // so blits made before the first swap carry frame 0.
    r.blended = b.blend != PLAT_BLEND_COPY;
    r.flipX = b.flipX;
    r.flipY = b.flipY;
    r.frame = state().flips;
    state().draws.push_back(r);
    // The fingerprint covers the texture id, blend, flips, source corners and destination. It does
    // not cover the path or the frame number.
    const int kind[] = {static_cast<int>(b.picture), b.blend, b.flipX, b.flipY};
    Headless::noteFrameOperation(kind, sizeof(kind));
    const float place[] = {b.x1, b.y1, b.x2, b.y2, (float)b.destX, (float)b.destY};
    Headless::noteFrameOperation(place, sizeof(place));
}

bool Plat_GrabScreen(int width, int height, uint8_t *rgba)
{
    // The caller's buffer of width × height × 4 bytes is filled with zeros.
    memset(rgba, 0, (size_t)width * height * 4);
    return true;
}

// --- input ------------------------------------------------------------------------

int Plat_MouseX() { return state().mouseX; }
int Plat_MouseY() { return state().mouseY; }
bool Plat_MouseButton() { return state().mouseButton; }

void Plat_WarpMouse(int x, int y)
{
    state().mouseX = x;
    state().mouseY = y;
}

// Hiding adds one and showing takes one away. There is no bound, so the depth can go below zero.
void Plat_ShowCursor(bool show) { state().hideDepth += show ? -1 : 1; }

// A code out of range reads as up.
bool Plat_KeyDown(int keyCode) { return keyCode >= 0 && keyCode < 128 && state().keys[keyCode]; }

void Plat_ReadInput(int *mouseX, int *mouseY, bool *button, const int *keyCodes, int count, bool *down)
{
    *mouseX = Plat_MouseX();
    *mouseY = Plat_MouseY();
    *button = Plat_MouseButton();
    for (int i = 0; i < count; i++)
        down[i] = Plat_KeyDown(keyCodes[i]);
}

// --- gamepads -----------------------------------------------------------------------

void Headless_DescribePad(const Headless::PadDevice &p, KPadDevice *d)
{
    // The struct is zeroed first. snprintf then truncates the name to fit and always ends it with
    // a terminator.
    memset(d, 0, sizeof(*d));
    snprintf(d->product, sizeof(d->product), "%s", p.name.c_str());
    d->usagePage = PAD_PAGE_DESKTOP;
    d->usage = p.joystick ? PAD_USAGE_JOYSTICK : 2;   // 2: a mouse
    // When present, the two axes take the first element places, with cookies 1 and 2 and the
    // device's range.
    if (p.hasAxes) {
        for (int a = 0; a < 2; a++) {
            KPadElement &e = d->elements[d->elementCount++];
            e.cookie = Headless::PAD_AXIS_COOKIE + a;
            e.usagePage = PAD_PAGE_DESKTOP;
            e.usage = a == 0 ? PAD_USAGE_X : PAD_USAGE_Y;
            e.min = p.axisMin;
            e.max = p.axisMax;
            e.hasRange = true;
        }
    }
    for (int usage : p.buttonUsages) {
        // Buttons past PAD_MAX_ELEMENTS are dropped.
        if (d->elementCount >= PAD_MAX_ELEMENTS)
            break;
        KPadElement &e = d->elements[d->elementCount++];
        e.cookie = Headless::PAD_BUTTON_COOKIE + usage;
        e.usagePage = PAD_PAGE_BUTTON;
        e.usage = usage;
    }
}

int Plat_PadScan(KPadDevice *devices, int max)
{
    Headless::State &s = state();
    // With no pads scripted the scan returns -1; otherwise it returns the count described. Every
    // pad is unbound, but at most max are described.
    if (s.pads.empty())
        return -1;
    int n = 0;
    for (auto &p : s.pads) {
        p.slot = -1;
        if (n < max)
            Headless_DescribePad(p.device, &devices[n++]);
    }
    return n;
}

void Plat_PadBind(int device, int slot)
{
    Headless::State &s = state();
    // A slot belongs to at most one pad, so its previous holder is freed first. A device out of
    // range only frees the slot.
    for (auto &p : s.pads)
        if (p.slot == slot)
            p.slot = -1;
    if (device >= 0 && device < (int)s.pads.size())
        s.pads[device].slot = slot;
}

// Nothing to pump: the push calls post their events as they happen.
void Plat_PadPump() {}

// --- system -------------------------------------------------------------------------

void Plat_MessageBox(const char *first, const char *second)
{
    // Messages are stored in order and never block; messages() returns them.
    state().messages.push_back(Headless::Message{first, second});
}

// Whether this build can start a thread at all (a build for the browser cannot), tried
// once; a test can also play a system without threads.
static bool ThreadsStart()
{
    // A static local, so the try runs once per process. std::thread throws std::system_error, an
    // std::exception, when no thread can start.
    static const bool start = [] {
        try {
            std::thread([] {}).join();
            return true;
        } catch (const std::exception &) {
            return false;
        }
    }();
    return start;
}

// Both must hold: the script allows threads and the build can start one.
bool Plat_Threads() { return state().threads && ThreadsStart(); }

long Plat_Launch(const char *path)
{
    // The launch is logged and no process starts. A null path is logged as an empty string, and
    // the result is always 0.
    state().launched.push_back(path ? path : "");
    return 0;
}
