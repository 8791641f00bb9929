// KWindow: the game's one output surface (a centred window or the full screen), its GL
// context, the end-of-frame flip with its pacing, and the event pump that latches quit.
// All state is static: the process has exactly one window.
// Needs: engine (clock, input, gamepads, pictures), its platform layer.
#pragma once
#include <cstdint>

typedef void *KWindowHandle;

class KWindow {
public:
    KWindow();
    ~KWindow();

    static bool createGameWindow(short width, short height, short depth, bool windowed, const char *title);
    static bool SwitchToResolution(short width, short height, short depth);
    static void detectCaps();
    static bool getRectangleTexCap();
    static KWindowHandle getWindowHandle();   // null in full screen
    static void flipBackBuffer(bool waitForFocus = true);
    static bool isQuit();
    static void processEvents();
    static void setTitle(const char *title);
    static bool hasFocus();

    // True when the extension string names a rectangle-texture extension.
    static bool extensionsHaveRectangle(const char *extensions);

    // Benchmarks turn the 14 ms pacing off; tests force power-of-two textures.
    static void setFramePacing(bool on);
    // The size of the windows opened next: 1 as asked (the default), N times that, or 0
    // for the largest whole multiple that fits the desktop. The scene keeps its size.
    static void setWindowScale(int scale);
    // The windows opened next are drawn by the processor, without GL: a small window that
    // must show at once (the start-up dialog) need not wait for the GL driver. Blits there
    // are neither mirrored nor turned, and the grab sees nothing.
    static void setSoftwareWindow(bool on);
    // Loads the GL driver now, ahead of the window that will need it (for a moment when
    // nothing else is going on).
    static void prepareGraphics();
    // Work done a piece at a time between frames, once after each flip (where no thread
    // can do it in the background); null: none.
    static void setBetweenFrames(void (*task)());
    static void forcePowerOfTwoTextures(bool on);
    // The pace of shown frames (which a frame not swapped keeps) is measured anew from the
    // next frame on: a new surface may be on another display.
    static void forgetFramePace();

    static KWindowHandle _hwnd;
    static void *_openGLContext;
    static bool _quit;
    static uint32_t _maxFrameTime;      // 15 ms: a frame slower than this is not held back
    static bool hasRectangleText;
    static uint32_t lastFlipTime;

    static const uint32_t MIN_FRAME_MS = 14;
};
