// The engine's platform layer: the few system calls each engine class needs, implemented
// once by each backend, chosen at link time: sdl (SDL2 + GL, what players run), headless
// (the tests: virtual clock, scripted input, recorded draw list, pulled audio) and web
// (the browser: WebGL, the page's input, Web Audio). Engine internal: the game never
// includes this.
#pragma once
#include <cstdint>

struct KBitmap;
struct KPadDevice;

// --- window and frame -------------------------------------------------------------
enum KPlatEvent { PLAT_EVENT_NONE = 0, PLAT_EVENT_CLOSE, PLAT_EVENT_RESUME, PLAT_EVENT_OTHER };
enum KFullScreenResult { PLAT_FS_OK = 0, PLAT_FS_NO_GL, PLAT_FS_NO_PIXEL_FORMAT, PLAT_FS_NO_CONTEXT };

void Plat_Init();                                  // cursor and picture decoder ready
void Plat_Shutdown();                              // context released, decoder closed
// Centred, with its context, at scale times the size (0: the largest whole multiple that
// fits the desktop); the scene keeps its own size, mapped onto the window. A software
// window is drawn by the processor, without GL (and at its own size).
bool Plat_OpenWindow(int width, int height, int scale, bool software, const char *title);
// Loads the GL driver ahead of the first window that needs it (nothing when it is loaded).
void Plat_PrepareGL();
int Plat_OpenFullScreen(int width, int height);    // KFullScreenResult
bool Plat_TryFullScreenRate(int width, int height, int rate);     // accepted?
void Plat_FallbackFullScreen(int width, int height);  // no such mode: desktop size, scene scaled to fit
bool Plat_MakeCurrent();
void Plat_SetTitle(const char *title);
// Swap interval 1, then present. False when nothing was swapped because the screen
// shows this very frame already: the call then returns at once, without the wait for
// the display's retrace a swap has.
bool Plat_Swap();
bool Plat_WindowActive();                          // the window has the focus
void Plat_RaiseWindow();
int Plat_PollEvent();                              // KPlatEvent of at most one pending event
void Plat_IdleWait();                              // a pause of at most 1 ms in a waiting loop
void Plat_Sleep(uint32_t ms);                      // a pause of ms milliseconds
uint64_t Plat_Microseconds();

// --- pictures and drawing -----------------------------------------------------------
enum KDecodeResult { PLAT_DECODE_OK = 0, PLAT_DECODE_NO_DECODER, PLAT_DECODE_FAILED };

void *Plat_PictureOpen(const char *path, int *width, int *height, int *result);
bool Plat_PictureDraw(void *picture, KBitmap *into);   // ARGB bytes, rows top down
void Plat_PictureClose(void *picture);

// The scene is drawn in its own pixels: x to the right and y down from its top left.
// A picture is uploaded once and then drawn by rectangles of it, each as one quad.
enum KPictureDepth { PLAT_PICTURE_RGBA8, PLAT_PICTURE_RGB8, PLAT_PICTURE_RGBA, PLAT_PICTURE_RGB };
// How a quad's pixels meet the scene: copied, or weighted by the picture's alpha over
// what is there (the other weight being one minus that alpha, or the scene's own alpha).
enum KBlendMode { PLAT_BLEND_COPY, PLAT_BLEND_OVER, PLAT_BLEND_OVER_DEST_ALPHA };

// Whether pictures can be kept at any size; otherwise the engine pads each one into a
// square whose side is a power of two (from 4) before uploading it.
bool Plat_PicturesAnySize();
// A picture made drawable from width x height RGBA pixels, rows top down, kept at the
// depth asked for (with or without alpha, full or the driver's choice), smoothed or not
// when drawn scaled; name is what it was made from. 0: none made.
uint32_t Plat_PictureUpload(int width, int height, const uint8_t *rgba, int depth, bool smooth, const char *name);
void Plat_PictureDelete(uint32_t picture);
void Plat_ScreenSetup(int width, int height);      // the scene's size: its drawing begins
// The world view: the scene moved by (x, y), turned by angle degrees and zoomed about its
// centre; cleared to black first when clear is set.
void Plat_WorldView(int screenWidth, int screenHeight, float x, float y, float angle, float zoom,
                    bool clear);
void Plat_ResetView();                             // the quads after it drawn without the world view

// One rectangle of a picture drawn at a place of the scene, at its own size (whole
// pixels), mirrored as asked.
struct KQuad {
    uint32_t picture;
    int blend;                // KBlendMode
    float x1, y1, x2, y2;     // the rectangle, in the picture's pixels
    int destX, destY;         // where its top left lands in the scene
    bool flipX, flipY;
};
void Plat_DrawQuad(const KQuad &quad);
// The scene as the player sees it now, width x height RGBA pixels, rows top down.
bool Plat_GrabScreen(int width, int height, uint8_t *rgba);

// --- input ------------------------------------------------------------------------
int Plat_MouseX();
int Plat_MouseY();
bool Plat_MouseButton();
void Plat_WarpMouse(int x, int y);
void Plat_ShowCursor(bool show);                   // one step of the nested show/hide count
bool Plat_KeyDown(int keyCode);                    // virtual key code of the key table
// All of the input at once (one trip to the system): pointer, button, and for each of
// the count key codes whether it is down.
void Plat_ReadInput(int *mouseX, int *mouseY, bool *button, const int *keyCodes, int count, bool *down);

// --- gamepads -----------------------------------------------------------------------
int Plat_PadScan(KPadDevice *devices, int max);   // -1: no input device at all
void Plat_PadBind(int device, int slot);          // the device's events go to this slot
void Plat_PadPump();                              // pending device events -> Pad_PostEvent

// --- system -------------------------------------------------------------------------
void Plat_MessageBox(const char *first, const char *second);
long Plat_Launch(const char *path);
bool Plat_Threads();                               // whether the program can start threads
