// The headless replay harness: a fresh game folder over the generated data, the same
// start-up as a developer's direct game start, then Go_MainGame (or Go_ResumeGame, from a
// kept game) driven flip by flip.
#include "tools/demo/DemoRun.h"

#include "engine/KInput.h"
#include "engine/KMiscTools.h"
#include "engine/KRandom.h"
#include "engine/KWindow.h"
#include "engine/platform/Headless.h"
#include "frontend/Menu.h"
#include "play/GameLoop.h"
#include "play/GameState.h"
#include "shell/entry/Startup.h"
#include "tests/support/GameDir.h"

namespace {

const uint32_t kWaitingPumps = 20000;
const uint32_t kPeeks = 8;   // frames ahead a waiting screen may be shown
const int32_t kPadLeft = 0, kPadCentre = 128, kPadRight = 255;

} // namespace

void Demo_ApplyFrame(const DemoFrame &f) {
    Headless::setMouse(f.x, f.y);
    Headless::setMouseButton(f.button);
    for (int k = 0; k < KEY_COUNT; k++)
        Headless::setKey(static_cast<EKeyboardLayout>(k), f.keys[k]);
    Headless::setPadAxis(0, 0, f.padAxis < 0 ? kPadLeft : f.padAxis > 0 ? kPadRight : kPadCentre);
    for (int b = 0; b < DEMO_PAD_BUTTONS; b++)
        Headless::setPadButton(0, b + 1, (f.padButtons >> b) & 1);
}

// The game folder and the start-up of a direct game start; false with *error when the
// game cannot start.
static bool OpenGame(testsupport::GameDir &dir, std::string *error) {
    KMiscTools::setBaseFolder(dir.path().c_str());
    Headless::addPad(Headless::PadDevice());   // one pad, as a demo may use it
    if (Startup_OpenDirect()) {
        gAllowLevel = 1;
        return true;
    }
    *error = "the game could not start (see above)";
    Startup_CloseDirect();
    return false;
}

static std::function<void()> frameShownNow;

// Runs `play` (the game) with the hooks around every flip, counting flips on from
// `firstFrame` up to `frames`, and closes the game after it.
static long RunFlips(uint32_t firstFrame, uint32_t frames, const DemoRunHooks &hooks, std::string *error,
                     const std::function<bool()> &play) {
    uint32_t flips = firstFrame;
    Headless::setFlipHook([&](uint32_t) {
        Headless::clearDrawList();
        if (flips >= frames)
            return;   // the screens after the window closed
        flips++;
        if (hooks.afterFlip)
            hooks.afterFlip(flips);
        if (flips >= frames)
            KWindow::_quit = true;
        else
            Demo_ApplyFrame(hooks.input(flips));
    });
    // A screen that waits for the player pumps events without flipping. After that many
    // pumps in a row it is shown the next frames' input, as the recorded player went on
    // from it before the next flip; when none helps, the window is closed.
    uint32_t pumpsSinceFlip = 0, lastFlips = flips, peeked = 0;
    Headless::setPumpHook([&]() {
        if (flips != lastFlips) {
            lastFlips = flips;
            pumpsSinceFlip = peeked = 0;
        }
        if (++pumpsSinceFlip < kWaitingPumps)
            return;
        pumpsSinceFlip = 0;
        const DemoFrame *next = hooks.peek && peeked < kPeeks ? hooks.peek(flips + 1 + peeked) : nullptr;
        peeked++;
        if (next)
            Demo_ApplyFrame(*next);
        else
            KWindow::_quit = true;
    });
    frameShownNow = [&]() {
        if (hooks.frameShown)
            hooks.frameShown(flips);
    };
    MainGame_SetFrameShown([] { frameShownNow(); });
    const bool played = play();
    MainGame_SetFrameShown(nullptr);
    frameShownNow = nullptr;
    Headless::setFlipHook(nullptr);
    Headless::setPumpHook(nullptr);
    Startup_CloseDirect();
    if (!played) {
        *error = "the game's pictures or its level could not be loaded";
        return -1;
    }
    return flips - firstFrame;
}

long Demo_RunHeadless(const std::string &gameDir, int level, uint32_t randomState, uint32_t frames,
                      const DemoRunHooks &hooks, std::string *error) {
    Headless::reset();
    testsupport::GameDir dir(gameDir);
    if (!OpenGame(dir, error))
        return -1;
    gCurrentlySelectedLevel = level;
    if (level < 1 || level > gMaxLevel) {
        *error = "there are " + std::to_string(gMaxLevel) + " levels";
        Startup_CloseDirect();
        return -1;
    }
    return RunFlips(0, frames, hooks, error, [&]() {
        Demo_ApplyFrame(hooks.input(0));
        KRandom::setState(randomState);
        return Go_MainGame(false);
    });
}

long Demo_ResumeHeadless(const std::string &gameDir, const GameState &kept, uint32_t randomState,
                         uint32_t fromFrame, uint32_t frames, const DemoRunHooks &hooks, std::string *error) {
    Headless::reset();
    testsupport::GameDir dir(gameDir);
    if (!OpenGame(dir, error))
        return -1;
    return RunFlips(fromFrame, frames, hooks, error, [&]() {
        Demo_ApplyFrame(hooks.input(fromFrame));
        KInput::readFrameInput();   // as the flip it was kept after would have read it
        return Go_ResumeGame(kept, randomState);
    });
}
