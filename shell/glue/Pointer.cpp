// The game's animated pointer, click tracking and roll-over buttons, and the thin
// drawing, flipping and event glue every screen calls.
#include "shell/glue/Pointer.h"

#include "engine/KGraphic.h"
#include "engine/KInput.h"
#include "engine/KWindow.h"
#include "shell/glue/GameInput.h"
#include "shell/glue/Screen.h"
#include "shell/glue/Surfaces.h"
#include "shell/glue/Vuz.h"

// mousePointer owns the picture that InitialiseCursors loads and FreeCursors deletes.
// currentPointer only points at the picture to draw, and nothing is deleted through it.
KGraphic *mousePointer = nullptr;
KGraphic *currentPointer = nullptr;
// A value of -1 means no press is being tracked. KeepClickStart sets both values when it first
// sees the button down and resets them while the button is up.
int32_t startClickX = -1, startClickY = -1;
// Remembers whether the system pointer is on, so that ShowPointer calls showSystemPointer only
// when the mouse crosses the scene edge.
bool systemCursorShown = false;
// Animation state counted in ShowPointer calls: calls spent at rest, calls spent on the current
// frame, and the x offset of that frame within the pointer picture.
int32_t pointerRestTicks = 0, pointerFrameTicks = 0, pointerFrameX = 0;

// The pointer picture is a strip of five 21 by 34 frames side by side, and frame n starts at x =
// 21 n.
static const int kPointerFrameWidth = 21;
static const int kPointerFrameHeight = 34;
static const int kPointerFrames = 5;
static const int kPointerRestCalls = 200;
static const int kPointerFrameCalls = 5;

// If the picture fails to load, both pointers stay null, so ShowPointer draws nothing.
bool InitialiseCursors() {
    mousePointer = CreateSurfaceFromFile(Vuz_MakeFilePath("data\\general\\curseur.bmp"));
    if (!mousePointer)
        return false;
    currentPointer = mousePointer;
    KInput::hidePointer();
    return true;
}

void FreeCursors() {
    // The system pointer comes back before the picture is freed, so the player is never left
    // without a pointer.
    ShowTheCursor();
    delete mousePointer;
    mousePointer = nullptr;
    currentPointer = nullptr;
}

void HideTheCursor() { KInput::hidePointer(); }
void ShowTheCursor() { KInput::showPointer(); }

// The kind is ignored: every kind selects the same picture.
void HotPointer(ENUMPOINTERTYPE) { currentPointer = mousePointer; }

// Steps the pointer animation: a long rest on frame 0, then frames 1 to 4.
static void AnimatePointer() {
    // Trace: calls 1 to 200 only count rest. After that every sixth call moves on 21 pixels, so
    // frame 1 appears at call 206 and frames 1 to 4 last six calls each. When the offset reaches
    // 105, the offset and the rest count both return to 0.
    pointerRestTicks += 1;
    if (pointerRestTicks <= kPointerRestCalls)
        return;
    pointerFrameTicks += 1;
    if (pointerFrameTicks <= kPointerFrameCalls)
        return;
    pointerFrameTicks = 0;
    pointerFrameX += kPointerFrameWidth;
    if (pointerFrameX >= kPointerFrameWidth * kPointerFrames) {
        pointerFrameX = 0;
        pointerRestTicks = 0;
    }
}

void ShowPointer() {
    const int x = GetMouseX(), y = GetMouseY();
    if (!currentPointer)
        return;
    // Off the scene the system pointer takes over, and the game's pointer is neither drawn nor
    // animated. The flag makes each switch happen only once per crossing.
    if (x < 0 || x > kScreenWidth || y < 0 || y > kScreenHeight) {
        if (!systemCursorShown) {
            KInput::showSystemPointer(true);
            systemCursorShown = true;
        }
        return;
    }
    if (systemCursorShown) {
        KInput::showSystemPointer(false);
        systemCursorShown = false;
    }
    AnimatePointer();
    // Draws the current 21-pixel slice with its top-left corner at the mouse position.
    BlitTransparentSurface(currentPointer, pointerFrameX, 0, pointerFrameX + kPointerFrameWidth,
                           kPointerFrameHeight, x, y);
}

void SetHotSpotSurface(KGraphic *picture, short drawX, short drawY, short left, short top, short right,
                       short bottom) {
    picture->rollX = drawX;
    picture->rollY = drawY;
    picture->hotLeft = left;
    picture->hotTop = top;
    picture->hotRight = right;
    picture->hotBottom = bottom;
}

// Returns 2 outside the inclusive hot rectangle. Inside, it draws the roll-over picture and
// returns 1 only when the current press began at this exact pixel, and 0 otherwise.
int IsMouseInRollOver(KGraphic *picture) {
    const int x = GetMouseX(), y = GetMouseY();
    if (x < picture->hotLeft || x > picture->hotRight || y < picture->hotTop || y > picture->hotBottom)
        return 2;
    BlitSurface(picture, 0, 0, static_cast<short>(picture->pictureWidth),
                static_cast<short>(picture->pictureHeight), picture->rollX, picture->rollY);
    HotPointer(POINTER_ROLLOVER);
    return (startClickX == x && startClickY == y) ? 1 : 0;
}

int GetMouseX() { return static_cast<short>(KInput::getMouseX()); }
int GetMouseY() { return static_cast<short>(KInput::getMouseY()); }

// Where the current press began: forgotten while the button is up, taken where the
// pointer is at the first look that sees the button down.
static bool KeepClickStart(bool down, int (*pointerX)(), int (*pointerY)()) {
    // Resetting on release lets the next press record a fresh start.
    if (!down) {
        startClickX = startClickY = -1;
        return false;
    }
    // Only the first look that sees the button down records the start; later looks keep it, so
    // dragging does not move the start.
    if (startClickX == -1) {
        startClickX = pointerX();
        startClickY = pointerY();
    }
    return true;
}

bool GetLeftMouseButton() { return KeepClickStart(KInput::getLeftButtonState(), GetMouseX, GetMouseY); }

void KeepFrameClickStart() { KeepClickStart(Input_ButtonDown(), Input_PointerX, Input_PointerY); }

void WaitForMouseButton() {
    // Events are pumped while waiting, so a quit request (which is latched only by
    // the pump) ends the wait and the game can shut down.
    while (GetLeftMouseButton() && !KWindow::isQuit())
        KWindow::processEvents();
}

// The quit flag is latched by the pump, so it is read after the pump runs.
bool ProcessEvents() {
    KWindow::processEvents();
    return KWindow::isQuit();
}

void LogInfo(const char *) {}

void BlitSurface(KGraphic *picture, short left, short top, short right, short bottom, short x, short y) {
    picture->blitRect(left, top, right, bottom, x, y, false, false);
}

void BlitTransparentSurface(KGraphic *picture, short left, short top, short right, short bottom, short x,
                            short y) {
    picture->blitAlphaRect(left, top, right, bottom, x, y, false, false);
}

void Flip_Screen() { KWindow::flipBackBuffer(true); }

void ClearBackBuffer() { KGraphic::setWorldView(0, 0, 0, 0, true); }
