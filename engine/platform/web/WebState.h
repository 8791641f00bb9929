// The web backend's shared state: the page's canvas and its WebGL context, the pointer and
// keys as the page's events left them, and the helpers its files share.
#pragma once
#include <bitset>
#include <cstdint>

struct WebState {
    int context = 0;                  // the WebGL context (0: none yet)
    int sceneWidth = 0, sceneHeight = 0;   // the canvas, in the scene's own pixels
    int screenHeight = 0;             // the height the game draws its scene in
    int mouseX = 0, mouseY = 0;       // scene pixels
    bool button = false;              // the mouse button
    std::bitset<128> keys;            // by virtual key code
    // Pressed since the game last read its input: a press the page saw begin and end
    // between two frames (a quick click or key, a finger's tap) still counts, for the
    // whole frame that reading begins.
    bool buttonLatched = false, buttonThisFrame = false;
    std::bitset<128> keysLatched, keysThisFrame;
    int hideDepth = 0;
    double lastYieldMs = 0;           // when the game last let the browser run
};

WebState &Web();

// The virtual key codes of a key by its place on the keyboard (KeyboardEvent.code): up to
// max of them written to codes, their count returned (0: the game has no use for the key;
// 2: a Control key, also the Command key). Plain C++: the native tests check the table.
int WebKeys_CodesOf(const char *domCode, int *codes, int max);
// The scene pixel under a page point: the canvas lies at (left, top), width x height
// page pixels, and holds scene x scene pixels.
int WebKeys_ScenePoint(double page, double start, double extent, int scene);

void Web_InstallInput();              // the page's events followed from now on (WebInput.cpp)
// A waiting loop's reading of the keys and the button (between frames): a quick press the
// page saw since the last reading counts once more, then the keys as they are.
void Web_WaitingRead();
void Web_PadsPoll();                  // pads plugged in and out, their changes (WebPad.cpp)
