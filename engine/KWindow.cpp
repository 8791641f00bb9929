// KWindow: opening the window or the full screen, the flip with its 14 ms pacing and
// focus wait, and the event pump with the quit latch (close box, Command/Ctrl+Q).
#include "engine/KWindow.h"
#include "engine/KGamepad.h"
#include "engine/KGraphic.h"
#include "engine/KInput.h"
#include "engine/KMiscTools.h"
#include "engine/platform/Platform.h"

#include <cstring>

KWindowHandle KWindow::_hwnd;
void *KWindow::_openGLContext;
bool KWindow::_quit;
uint32_t KWindow::_maxFrameTime = 15;
bool KWindow::hasRectangleText;
uint32_t KWindow::lastFlipTime;

static bool framePacing = true;
static bool forcePowerOfTwo;
static int windowScale = 1;
static bool softwareWindow;
static bool surfaceOpen;
static int surfaceToken = 1;          // what _hwnd / _openGLContext point at once open

static const int RATE_PREFERRED = 75;
static const int RATE_HIGHEST = 199;

KWindow::KWindow()
{
    Plat_Init();
    _quit = false;
}

KWindow::~KWindow()
{
    closeHID();
    Plat_Shutdown();
    surfaceOpen = false;
    _hwnd = nullptr;
    _openGLContext = nullptr;
    KInput::showPointer();
}

bool KWindow::createGameWindow(short width, short height, short depth, bool windowed, const char *title)
{
    KMiscTools::initMiscTools();
    forgetFramePace();
    if (!windowed) {
        _hwnd = nullptr;
        KInput::initInput(nullptr);
        return SwitchToResolution(width, height, depth);
    }
    if (!Plat_OpenWindow(width, height, windowScale, softwareWindow, " "))
        return false;
    surfaceOpen = true;
    _hwnd = &surfaceToken;
    _openGLContext = &surfaceToken;
    setTitle(title);
    Plat_RaiseWindow();
    KInput::initInput(_hwnd);
    KGraphic::setScreenSize(width, height, depth);
    detectCaps();
    return true;
}

// The refresh-rate search: 75 down to 0; unless a rate above 0 was taken, 75 up to 199;
// failing all, one last request at 0 whose answer is ignored.
static void searchRefreshRate(int width, int height)
{
    int accepted = -1;
    for (int rate = RATE_PREFERRED; rate >= 0 && accepted < 0; rate--)
        if (Plat_TryFullScreenRate(width, height, rate))
            accepted = rate;
    if (accepted > 0)
        return;
    for (int rate = RATE_PREFERRED; rate <= RATE_HIGHEST; rate++)
        if (Plat_TryFullScreenRate(width, height, rate))
            return;
    if (!Plat_TryFullScreenRate(width, height, 0))
        Plat_FallbackFullScreen(width, height);
}

static void *SetupGLFullScreen(short width, short height)
{
    switch (Plat_OpenFullScreen(width, height)) {
    case PLAT_FS_NO_GL:
        KMiscTools::messageBox("OpenGL not installed", "openGL error");
        return nullptr;
    case PLAT_FS_NO_PIXEL_FORMAT:
        KMiscTools::messageBox("Could not find valid pixel format", "openGL error");
        return nullptr;
    case PLAT_FS_NO_CONTEXT:
        KMiscTools::messageBox("Could not create context", "openGL");
        return nullptr;
    default:
        break;
    }
    surfaceOpen = true;
    searchRefreshRate(width, height);
    if (!Plat_MakeCurrent()) {
        KMiscTools::messageBox("SetCurrentContext failed", "openGL error");
        Plat_Shutdown();
        surfaceOpen = false;
        return nullptr;
    }
    return &surfaceToken;
}

bool KWindow::SwitchToResolution(short width, short height, short depth)
{
    _openGLContext = SetupGLFullScreen(width, height);
    if (!_openGLContext)
        return false;
    KGraphic::setScreenSize(width, height, depth);
    detectCaps();
    return true;
}

bool KWindow::extensionsHaveRectangle(const char *extensions)
{
    return extensions && (strstr(extensions, "GL_EXT_texture_rectangle") ||
                          strstr(extensions, "GL_NV_texture_rectangle"));
}

void KWindow::detectCaps()
{
    if (Plat_PicturesAnySize())
        hasRectangleText = true;
}

bool KWindow::getRectangleTexCap() { return hasRectangleText && !forcePowerOfTwo; }

KWindowHandle KWindow::getWindowHandle() { return _hwnd; }

void KWindow::setFramePacing(bool on) { framePacing = on; }

void KWindow::setWindowScale(int scale) { windowScale = scale < 0 ? 1 : scale; }

void KWindow::setSoftwareWindow(bool on) { softwareWindow = on; }

void KWindow::prepareGraphics() { Plat_PrepareGL(); }

void KWindow::forcePowerOfTwoTextures(bool on) { forcePowerOfTwo = on; }

// Our choice in both waiting loops below: they sleep instead of spinning on the clock, so
// a frame held to its 14 ms or a window in the background costs almost no processor time.
// A frame that comes early sleeps once, to its deadline (the clock is read again after,
// so frames stay as long as they were); a window in the background looks for events
// every few milliseconds. KInput::waitForKeyRelease pauses up to 1 ms a pass.
static const uint32_t BACKGROUND_WAIT_MS = 10;

// A frame the screen already shows is not swapped, and so does not wait for the display's
// retrace as a swap does: left alone it would end early, and screens that count frames
// (the high-score table's, the game over's) would run short. It takes as long as the
// frames that were shown: the middle of the last few of them, flip to flip. Only a shown
// frame that follows a shown frame tells the display's pace (after one that was not
// swapped, the next retrace may come at any moment); one longer than
// SHOWN_FRAME_LIMIT_MS (a load, a wait in the background) tells nothing either.
static const int SHOWN_FRAMES_KEPT = 8;
static const uint32_t SHOWN_FRAME_LIMIT_MS = 100;
static uint32_t shownFrameMs[SHOWN_FRAMES_KEPT];
static int shownFramesKept, nextShownFrame;
static bool lastFrameSwapped;

static void (*betweenFrames)();

static void NoteShownFrame(uint32_t ms)
{
    if (ms > SHOWN_FRAME_LIMIT_MS)
        return;
    shownFrameMs[nextShownFrame] = ms;
    nextShownFrame = (nextShownFrame + 1) % SHOWN_FRAMES_KEPT;
    if (shownFramesKept < SHOWN_FRAMES_KEPT)
        shownFramesKept++;
}

void KWindow::forgetFramePace()
{
    shownFramesKept = nextShownFrame = 0;
    lastFrameSwapped = false;
}

// 0 while no frame has been shown.
static uint32_t ShownFramePace()
{
    uint32_t kept[SHOWN_FRAMES_KEPT];
    for (int i = 0; i < shownFramesKept; i++) {   // sorted as they are copied
        int at = i;
        for (; at > 0 && kept[at - 1] > shownFrameMs[i]; at--)
            kept[at] = kept[at - 1];
        kept[at] = shownFrameMs[i];
    }
    return shownFramesKept ? kept[shownFramesKept / 2] : 0;
}

// Events pumped until at least `ms` have passed since the last flip, sleeping between.
static void HoldSinceLastFlip(uint32_t ms)
{
    uint32_t d;
    do {
        d = KMiscTools::getMilliseconds() - KWindow::lastFlipTime;
        KWindow::processEvents();
        if (d < ms)
            Plat_Sleep(ms - d);
    } while (d < ms);
}

void KWindow::flipBackBuffer(bool waitForFocus)
{
    Plat_MakeCurrent();
    uint32_t t0 = KMiscTools::getMilliseconds();
    const bool swapped = Plat_Swap();
    processEvents();
    if (framePacing && t0 - lastFlipTime <= _maxFrameTime)
        HoldSinceLastFlip(MIN_FRAME_MS);
    if (framePacing && !swapped && KMiscTools::getMilliseconds() - lastFlipTime < ShownFramePace())
        HoldSinceLastFlip(ShownFramePace());
    const uint32_t now = KMiscTools::getMilliseconds();
    if (swapped && lastFrameSwapped)
        NoteShownFrame(now - lastFlipTime);
    lastFrameSwapped = swapped;
    lastFlipTime = now;
    if (_hwnd && waitForFocus && !Plat_WindowActive()) {
        do {
            processEvents();
            if (Plat_WindowActive() || isQuit())
                break;
            Plat_Sleep(BACKGROUND_WAIT_MS);
        } while (true);
    }
    if (betweenFrames)
        betweenFrames();
    KInput::readFrameInput();   // the next frame's input, read once
}

void KWindow::setBetweenFrames(void (*task)()) { betweenFrames = task; }

bool KWindow::isQuit() { return _quit; }

static void DoEvent(int event)
{
    if (event == PLAT_EVENT_CLOSE)
        KWindow::_quit = true;
    else if (event == PLAT_EVENT_RESUME && KWindow::_hwnd)
        Plat_RaiseWindow();
}

void KWindow::processEvents()
{
    if (KInput::isPressed(KEY_COMMAND) && hasFocus() && KInput::isPressed(KEY_Q))
        _quit = true;
    int event = Plat_PollEvent();
    if (event != PLAT_EVENT_NONE)
        DoEvent(event);
}

void KWindow::setTitle(const char *title)
{
    char text[256];
    strncpy(text, title ? title : "", sizeof(text) - 1);
    text[sizeof(text) - 1] = 0;
    Plat_SetTitle(text);
}

bool KWindow::hasFocus() { return !_hwnd || Plat_WindowActive(); }
