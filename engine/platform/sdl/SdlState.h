// The sdl backend's shared state: the window, its GL context and where the game's scene
// lies in it (drawn at its own size, or scaled up in a large window or a desktop-sized
// full screen, the pointer then mapped back to scene pixels).
#pragma once
#include <SDL.h>
#include <cstdint>

#include "engine/platform/Platform.h"
#include "engine/platform/gl/GlRenderer.h"

// How the grab finds the frame on screen: read the front buffer, read the back buffer
// (software GL keeps it intact after the swap), or copy each frame before its swap.
enum SdlGrabMode { SDL_GRAB_FRONT, SDL_GRAB_BACK_KEPT, SDL_GRAB_COPY };

struct SdlState {
    SDL_Window *window = nullptr;
    SDL_GLContext context = nullptr;
    bool videoReady = false;
    bool fullScreen = false;
    bool scaled = false;              // the scene drawn at another size than its own
    bool software = false;            // drawn by the processor (SdlSoftware.cpp), no GL
    bool viewportSet = false;         // GL's viewport holds the view above
    int sceneWidth = 0, sceneHeight = 0;
    int viewX = 0, viewY = 0, viewWidth = 0, viewHeight = 0;   // the scene in the drawable
    int screenHeight = 0;             // the height the game draws its scene in (y runs down from it)
    int hideDepth = 0;
    unsigned frameCopy = 0;           // texture holding the last presented frame
    int frameCopyWidth = 0, frameCopyHeight = 0;
    bool frameCopied = false;
    int grabMode = SDL_GRAB_COPY;
    bool grabProbed = false;
    bool busAddressAdded = false;     // the game set BUS_ADDRESS_VARIABLE itself (no session bus)
    uint32_t pointerWindow = 0;       // the window whose motion event (or the game's warp)
    int pointerX = 0, pointerY = 0;   // placed the pointer there, relative to it (0: none)
    bool pointerInside = false;       // over that window (its enter and leave events, warps)
};

// The environment variable holding the session bus's address, and the entry the game
// makes itself when there is no bus.
static const char BUS_ADDRESS_VARIABLE[] = "DBUS_SESSION_BUS_ADDRESS";
static const char NO_BUS[] = "disabled:";

// How the frames were shown, for the tests and the bench.
struct SdlFrameStats {
    uint64_t frames = 0, whole = 0, partial = 0, skipped = 0;
    uint64_t pixels = 0;   // drawn by partial frames
};

SdlState &Sdl();
// Takes in what the system has for SDL, unless that was done less than a millisecond ago:
// the game reads the keyboard and the pointer many times a frame, and each trip to the
// display server costs the same whether anything came or not.
void Sdl_Pump();
void Sdl_RoutePadEvent(const SDL_Event &event);   // joystick events into the pad queues
void Sdl_WatchPointer();                           // the window's motion events followed from now on
void Sdl_PadDeviceEvent(const SDL_Event &event);  // joysticks plugged in and out
void Sdl_KeepFrame();                              // copy of the frame about to be shown
void Sdl_ProbeGrabMode();                          // which grab works here (once per context)

// The frame list (SdlFrame.cpp): a frame's drawing is held until it is shown.
void Sdl_RecordView(const GlView &view);
void Sdl_RecordReset();
void Sdl_RecordBlit(const GlQuad &blit);
void Sdl_FlushFrame();                 // draw what is held now (GL state is about to change)
void Sdl_TextureMade(uint32_t id);     // a texture's new contents
void Sdl_TextureGoing(uint32_t id);    // draws what uses it first
void Sdl_DrawWholeNext();              // the back buffer is not the last frame any more
bool Sdl_PresentFrame();               // draws the frame; false: it is on screen already
void Sdl_AllowPartialFrames(bool allowed);   // tests compare both ways of drawing
SdlFrameStats Sdl_FrameStats();
// Windows drawn by the processor (SdlSoftware.cpp).
uint32_t Sdl_SoftTextureCreate(int width, int height, const uint8_t *rgba);
void Sdl_SoftTextureDelete(uint32_t id);
void Sdl_SoftClear();
void Sdl_SoftBlit(const KQuad &quad);
void Sdl_SoftPresent();
void Sdl_SoftRelease();
bool Sdl_TextureSize(uint32_t id, int *width, int *height);   // false: no such picture (SdlGraphics.cpp)
