// The sdl backend's window: SDL2 with a GL compatibility context, a centred window (at a
// whole multiple of the scene's size that fits the desktop) or full screen (a real 800 x
// 600 mode, else the desktop with the scene scaled to fit), swaps, events and focus.
#include "engine/KTrace.h"
#include "engine/KWindow.h"
#include "engine/platform/Platform.h"
#include "engine/platform/sdl/SdlState.h"

#include <GL/gl.h>
#include <SDL_image.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

SdlState &Sdl()
{
    static SdlState s;
    return s;
}

static const uint64_t PUMP_INTERVAL_US = 1000;

void Sdl_Pump()
{
    static uint64_t last;
    const uint64_t now = Plat_Microseconds();
    if (last && now - last < PUMP_INTERVAL_US)
        return;
    last = now;
    SDL_PumpEvents();
}

// Without a session bus (no desktop session: a bare X server, a remote one), the D-Bus
// library would launch a bus of its own for SDL's screensaver and input-method calls,
// which then find nothing on it; told there is none, it fails at once instead. A session
// that has a bus keeps it. The programs the game launches get the environment it was
// started with (SdlSystem.cpp leaves the address out again).
static void NoBusToLaunch()
{
    if (getenv(BUS_ADDRESS_VARIABLE))
        return;
    setenv(BUS_ADDRESS_VARIABLE, NO_BUS, 0);
    Sdl().busAddressAdded = true;
}

// With no display at all (no X server, no Wayland compositor: a text console, a remote
// shell), SDL settles on a driver that draws nowhere, and the game would wait in a dialog
// nobody can see. Unless that driver was asked for by name (SDL_VIDEODRIVER, as tests
// do), it counts as no display.
static bool DrawsNowhere()
{
    const char *driver = SDL_GetCurrentVideoDriver();
    const char *asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (!driver || (asked && asked[0]))
        return false;
    return strcmp(driver, "offscreen") == 0 || strcmp(driver, "dummy") == 0;
}

void Plat_Init()
{
    SdlState &s = Sdl();
    NoBusToLaunch();
    if (!s.videoReady)
        s.videoReady = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (s.videoReady && DrawsNowhere()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        s.videoReady = false;
        SDL_SetError("no X or Wayland display to show a window on");
    }
    if (s.videoReady)
        Sdl_WatchPointer();
    KTrace_Mark("video ready");
    if (!s.videoReady)
        fprintf(stderr, "zumbo: no display (%s)\n", SDL_GetError());
    IMG_Init(IMG_INIT_JPG);
    KTrace_Mark("picture decoder ready");
}

void Plat_Shutdown()
{
    SdlState &s = Sdl();
    if (s.context && s.frameCopy) {
        GLuint copy = s.frameCopy;
        glDeleteTextures(1, &copy);
    }
    s.frameCopy = 0;
    s.frameCopyWidth = s.frameCopyHeight = 0;
    s.frameCopied = false;
    s.grabMode = SDL_GRAB_COPY;
    s.grabProbed = false;
    if (s.context) {
        GlRenderer_Release();
        GlRenderer_Use(nullptr, nullptr);
        SDL_GL_MakeCurrent(s.window, nullptr);
        SDL_GL_DeleteContext(s.context);
        s.context = nullptr;
    }
    Sdl_SoftRelease();
    s.software = false;
    if (s.window) {
        SDL_DestroyWindow(s.window);
        s.window = nullptr;
    }
    IMG_Quit();
}

static void setGLAttributes()
{
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 5);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 5);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 5);
}

// The scene in the middle of the drawable, as large as it fits in its own shape: at its
// own size in an 800 x 600 window or mode, scaled up in a larger window or over a
// desktop-sized full screen (bars above and below, or at the sides).
static void placeScene(int width, int height)
{
    SdlState &s = Sdl();
    s.sceneWidth = width;
    s.sceneHeight = height;
    int dw = 0, dh = 0;
    if (s.window)
        SDL_GL_GetDrawableSize(s.window, &dw, &dh);
    if (dw <= 0 || dh <= 0)
        dw = width, dh = height;
    if ((long)dw * height <= (long)dh * width) {
        s.viewWidth = dw;
        s.viewHeight = (int)((long)dw * height / width);
    } else {
        s.viewHeight = dh;
        s.viewWidth = (int)((long)dh * width / height);
    }
    s.viewX = (dw - s.viewWidth) / 2;
    s.viewY = (dh - s.viewHeight) / 2;
    s.scaled = !(s.viewX == 0 && s.viewY == 0 && s.viewWidth == width && s.viewHeight == height);
    s.viewportSet = false;
    Sdl_DrawWholeNext();
}

// The largest whole multiple of the scene that fits the desktop's usable area, with
// room left for the window's title bar.
static const int TITLE_BAR_ROOM = 64;

static int fittingScale(int width, int height)
{
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return 1;
    const int byWidth = usable.w / width, byHeight = (usable.h - TITLE_BAR_ROOM) / height;
    const int scale = byWidth < byHeight ? byWidth : byHeight;
    return scale < 1 ? 1 : scale;
}

// A window drawn by the processor: no GL context, the window's own surface.
static bool openSoftwareWindow(int width, int height, const char *title)
{
    SdlState &s = Sdl();
    // The window's pixels go to the display as they are: SDL would otherwise make a GL
    // renderer to show them, loading the very driver this window is there to wait for.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    s.window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_SHOWN);
    if (!s.window)
        return false;
    KTrace_Mark("window made");
    s.software = true;
    s.fullScreen = false;
    placeScene(width, height);
    return true;
}

bool Plat_OpenWindow(int width, int height, int scale, bool software, const char *title)
{
    SdlState &s = Sdl();
    if (!s.videoReady)
        return false;
    if (software)
        return openSoftwareWindow(width, height, title);
    if (scale <= 0)
        scale = fittingScale(width, height);
    setGLAttributes();
    s.window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width * scale, height * scale,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    if (!s.window)
        return false;
    KTrace_Mark("window made");
    s.context = SDL_GL_CreateContext(s.window);
    KTrace_Mark("GL context made");
    if (!s.context) {
        SDL_DestroyWindow(s.window);
        s.window = nullptr;
        return false;
    }
    SDL_GL_MakeCurrent(s.window, s.context);
    GlRenderer_Use(s.context, SDL_GL_GetProcAddress);
    s.fullScreen = false;
    placeScene(width, height);
    Sdl_ProbeGrabMode();
    KTrace_Mark("grab probe done");
    return true;
}

int Plat_OpenFullScreen(int width, int height)
{
    SdlState &s = Sdl();
    if (!s.videoReady || SDL_GL_LoadLibrary(nullptr) != 0)
        return PLAT_FS_NO_GL;
    setGLAttributes();
    // Made borderless over the whole display first, which holds with or without a window
    // manager; the refresh-rate search then switches to a real mode of the game's size.
    SDL_Rect bounds = {0, 0, width, height};
    SDL_GetDisplayBounds(0, &bounds);
    s.window = SDL_CreateWindow(" ", bounds.x, bounds.y, bounds.w, bounds.h,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN | SDL_WINDOW_BORDERLESS);
    if (!s.window)
        return PLAT_FS_NO_PIXEL_FORMAT;
    s.context = SDL_GL_CreateContext(s.window);
    if (!s.context) {
        SDL_DestroyWindow(s.window);
        s.window = nullptr;
        return PLAT_FS_NO_CONTEXT;
    }
    GlRenderer_Use(s.context, SDL_GL_GetProcAddress);
    s.fullScreen = true;
    placeScene(width, height);
    return PLAT_FS_OK;
}

// Rate 0 asks for the game's size at whatever rate the display offers.
bool Plat_TryFullScreenRate(int width, int height, int rate)
{
    SdlState &s = Sdl();
    const int modes = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < modes; i++) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(0, i, &mode) != 0 || mode.w != width || mode.h != height)
            continue;
        if (rate != 0 && mode.refresh_rate != rate)
            continue;
        if (SDL_SetWindowDisplayMode(s.window, &mode) != 0)
            return false;
        if (SDL_SetWindowFullscreen(s.window, SDL_WINDOW_FULLSCREEN) != 0)
            return false;
        placeScene(width, height);
        return true;
    }
    return false;
}

void Plat_FallbackFullScreen(int width, int height)
{
    SDL_SetWindowFullscreen(Sdl().window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    placeScene(width, height);
}

bool Plat_MakeCurrent()
{
    SdlState &s = Sdl();
    if (s.software)
        return s.window != nullptr;
    if (!s.window || !s.context)
        return false;
    if (SDL_GL_GetCurrentContext() != s.context || SDL_GL_GetCurrentWindow() != s.window) {
        if (SDL_GL_MakeCurrent(s.window, s.context) != 0)
            return false;
        s.viewportSet = false;
    }
    // The window may have changed size on the way to full screen: place the scene again
    // (once per change: each GL call costs a software renderer some time, every frame).
    if (!s.viewportSet) {
        glViewport(s.viewX, s.viewY, s.viewWidth, s.viewHeight);
        s.viewportSet = true;
    }
    if (s.fullScreen && !s.grabProbed) {
        Sdl_ProbeGrabMode();
        s.grabProbed = true;
    }
    return true;
}

void Plat_SetTitle(const char *title)
{
    if (Sdl().window)
        SDL_SetWindowTitle(Sdl().window, title);
}

bool Plat_Swap()
{
    SdlState &s = Sdl();
    if (!s.window)
        return true;
    if (s.software) {
        Sdl_SoftPresent();
        return true;
    }
    if (!Sdl_PresentFrame())
        return false;   // the screen shows this frame already
    if (s.grabMode == SDL_GRAB_COPY)
        Sdl_KeepFrame();
    SDL_GL_SetSwapInterval(1);
    SDL_GL_SwapWindow(s.window);
    return true;
}

bool Plat_WindowActive()
{
    SdlState &s = Sdl();
    return s.window && (SDL_GetWindowFlags(s.window) & SDL_WINDOW_INPUT_FOCUS);
}

void Plat_RaiseWindow()
{
    SdlState &s = Sdl();
    if (!s.window)
        return;
    SDL_RaiseWindow(s.window);
    SDL_SetWindowInputFocus(s.window);
}

// Everything pending is taken in (pointer motion alone would otherwise pile up); the
// answer is the event that matters most: close, then resume.
int Plat_PollEvent()
{
    int result = PLAT_EVENT_NONE;
    SDL_Event e;
    Sdl_Pump();
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        int kind = PLAT_EVENT_OTHER;
        if (e.type == SDL_QUIT)
            kind = PLAT_EVENT_CLOSE;
        else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)
            kind = PLAT_EVENT_CLOSE;
        else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            kind = PLAT_EVENT_RESUME;
        else if (e.type == SDL_JOYDEVICEADDED || e.type == SDL_JOYDEVICEREMOVED)
            Sdl_PadDeviceEvent(e);
        else if (e.type != SDL_WINDOWEVENT)
            Sdl_RoutePadEvent(e);
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            placeScene(Sdl().sceneWidth, Sdl().sceneHeight);   // a window manager gave it another size
        if (e.type == SDL_WINDOWEVENT)
            Sdl_DrawWholeNext();   // shown, exposed, moved, back in front: the next frame is drawn whole
        if (kind == PLAT_EVENT_CLOSE || (kind == PLAT_EVENT_RESUME && result != PLAT_EVENT_CLOSE) ||
            result == PLAT_EVENT_NONE)
            result = kind;
    }
    return result;
}

// The renderer keeps pictures of any size as 2D textures; the engine has always kept
// them at their own size only where the GL names rectangle textures in one of two ways
// (elsewhere it pads them into squares), and does so still.
bool Plat_PicturesAnySize()
{
    return KWindow::extensionsHaveRectangle(Sdl().context ? (const char *)glGetString(GL_EXTENSIONS) : nullptr);
}

void Plat_PrepareGL()
{
    static bool prepared;
    if (prepared || !Sdl().videoReady)
        return;
    prepared = SDL_GL_LoadLibrary(nullptr) == 0;
    KTrace_Mark(prepared ? "GL driver loaded" : SDL_GetError());
}

void Plat_IdleWait() { SDL_Delay(1); }

void Plat_Sleep(uint32_t ms) { SDL_Delay(ms); }
