// The web backend's mouse, keyboard and touch: the page's events leave the state that the
// game reads. The pointer is mapped from page pixels to the scene under the page's
// scaling; a finger on the canvas steers as the pointer does, and a short tap presses
// the button once (it launches and fires). A press that begins and ends between two of
// the game's frames still reaches the game, once.
#include "engine/platform/Platform.h"
#include "engine/platform/web/WebState.h"

#include <emscripten.h>
#include <emscripten/html5.h>
#include <cmath>

namespace {

const double TAP_MAX_MS = 300;          // a touch shorter than this, that hardly moved, is a tap
const double TAP_MAX_TRAVEL = 16;       // page pixels

struct Touch {
    bool down = false;
    double startMs = 0, startX = 0, startY = 0;
};
Touch touch;

// The canvas on the page: left, top, width, height, in page pixels.
EM_JS(void, web_canvas_rect, (double *out), {
    var r = document.getElementById('canvas').getBoundingClientRect();
    HEAPF64[(out >> 3) + 0] = r.left;
    HEAPF64[(out >> 3) + 1] = r.top;
    HEAPF64[(out >> 3) + 2] = r.width;
    HEAPF64[(out >> 3) + 3] = r.height;
});

void PointAt(double clientX, double clientY)
{
    WebState &w = Web();
    double r[4];
    web_canvas_rect(r);
    w.mouseX = WebKeys_ScenePoint(clientX, r[0], r[2], w.sceneWidth);
    w.mouseY = WebKeys_ScenePoint(clientY, r[1], r[3], w.sceneHeight);
}

// The browser keeps its own keys (reload, full screen, its tools): the F keys pass.
bool BrowserKeepsIt(const char *code) { return code[0] == 'F' && code[1] >= '1' && code[1] <= '9'; }

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent *e, void *)
{
    int codes[2];
    const int n = WebKeys_CodesOf(e->code, codes, 2);
    const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    for (int i = 0; i < n; i++) {
        Web().keys[codes[i] & 127] = down;
        if (down)
            Web().keysLatched[codes[i] & 127] = true;
    }
    return n > 0 && !BrowserKeepsIt(e->code);
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent *e, void *)
{
    PointAt(e->clientX, e->clientY);
    if (e->button == 0 && type == EMSCRIPTEN_EVENT_MOUSEDOWN)
        Web().button = Web().buttonLatched = true;
    else if (e->button == 0 && type == EMSCRIPTEN_EVENT_MOUSEUP)
        Web().button = false;
    return false;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent *e, void *)
{
    const EmscriptenTouchPoint *first = nullptr;
    for (int i = 0; i < e->numTouches && !first; i++)
        if (e->touches[i].isChanged || type == EMSCRIPTEN_EVENT_TOUCHMOVE)
            first = &e->touches[i];
    if (!first)
        return true;
    PointAt(first->clientX, first->clientY);
    const double now = e->timestamp;   // when the finger moved, however late the page sees it
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART && !touch.down) {
        touch = Touch{true, now, (double)first->clientX, (double)first->clientY};
    } else if (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
        const double travel = std::hypot(first->clientX - touch.startX, first->clientY - touch.startY);
        if (type == EMSCRIPTEN_EVENT_TOUCHEND && touch.down && now - touch.startMs < TAP_MAX_MS &&
            travel < TAP_MAX_TRAVEL)
            Web().buttonLatched = true;
        touch.down = false;
    }
    return true;   // no mouse events made up from it, no scrolling
}

// A page left behind holds no key or button down.
EM_BOOL OnBlur(int, const EmscriptenFocusEvent *, void *)
{
    Web().keys.reset();
    Web().button = false;
    return false;
}

} // namespace

void Web_InstallInput()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    const char *page = EMSCRIPTEN_EVENT_TARGET_WINDOW;
    emscripten_set_keydown_callback(page, nullptr, true, OnKey);
    emscripten_set_keyup_callback(page, nullptr, true, OnKey);
    emscripten_set_mousemove_callback(page, nullptr, true, OnMouse);
    emscripten_set_mousedown_callback(page, nullptr, true, OnMouse);
    emscripten_set_mouseup_callback(page, nullptr, true, OnMouse);
    emscripten_set_touchstart_callback("#canvas", nullptr, true, OnTouch);
    emscripten_set_touchmove_callback("#canvas", nullptr, true, OnTouch);
    emscripten_set_touchend_callback("#canvas", nullptr, true, OnTouch);
    emscripten_set_touchcancel_callback("#canvas", nullptr, true, OnTouch);
    emscripten_set_blur_callback(page, nullptr, true, OnBlur);
}

int Plat_MouseX() { return Web().mouseX; }
int Plat_MouseY() { return Web().mouseY; }
bool Plat_MouseButton() { return Web().button || Web().buttonLatched || Web().buttonThisFrame; }

// A page cannot move the system's pointer: the game's pointer goes there until the
// mouse moves again.
void Plat_WarpMouse(int x, int y)
{
    Web().mouseX = x;
    Web().mouseY = y;
}

EM_JS(void, web_show_pointer, (int shown), {
    document.getElementById('canvas').style.cursor = shown ? 'default' : 'none';
});

void Plat_ShowCursor(bool show)
{
    WebState &w = Web();
    w.hideDepth += show ? -1 : 1;
    web_show_pointer(w.hideDepth <= 0);
}

bool Plat_KeyDown(int keyCode)
{
    const WebState &w = Web();
    return keyCode >= 0 && keyCode < 128 && (w.keys[keyCode] || w.keysLatched[keyCode] || w.keysThisFrame[keyCode]);
}

void Web_WaitingRead()
{
    WebState &w = Web();
    w.buttonThisFrame = w.buttonLatched;
    w.keysThisFrame = w.keysLatched;
    w.buttonLatched = false;
    w.keysLatched.reset();
}

void Plat_ReadInput(int *mouseX, int *mouseY, bool *button, const int *keyCodes, int count, bool *down)
{
    WebState &w = Web();
    Web_WaitingRead();
    *mouseX = w.mouseX;
    *mouseY = w.mouseY;
    *button = Plat_MouseButton();
    for (int i = 0; i < count; i++)
        down[i] = Plat_KeyDown(keyCodes[i]);
}
