// The shared whole-game fixture with a window on request, and a player's hands: taps of
// keys and clicks that are let go after a short hold, however the screen waits for the
// release.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "audio/Music.h"
#include "audio/Sound.h"
#include "engine/KGraphic.h"
#include "engine/KIniReader.h"
#include "engine/KInput.h"
#include "engine/KMiscTools.h"
#include "engine/KWindow.h"
#include "engine/platform/Headless.h"
#include "frontend/HighScores.h"
#include "frontend/HighScreen.h"
#include "play/Sprites.h"
#include "shell/glue/Pointer.h"
#include "shell/glue/Screen.h"
#include "shell/glue/Surfaces.h"
#include "shell/glue/Vuz.h"
#include "tests/support/Draws.h"
#include "tests/support/GameFixture.h"

namespace frontendtest {

// A tap is held for this many event pumps: longer than one frame (so the next frame
// sees it), short enough that a screen waiting for the release goes on.
const int kHoldPumps = 60;

class Hands {
public:
    void tapKey(EKeyboardLayout key) {
        Headless::setKey(key, true);
        keyPumps_[key] = kHoldPumps;
    }
    // The press starts where the pointer is put, as a player's click does.
    void click(int x, int y) {
        Headless::setMouse(x, y);
        Headless::setMouseButton(true);
        buttonPumps_ = kHoldPumps;
    }
    void onPump() {
        for (int k = 0; k < KEY_COUNT; k++)
            if (keyPumps_[k] > 0 && --keyPumps_[k] == 0)
                Headless::setKey(static_cast<EKeyboardLayout>(k), false);
        if (buttonPumps_ > 0 && --buttonPumps_ == 0)
            Headless::setMouseButton(false);
    }
    bool busy() const {
        if (buttonPumps_ > 0)
            return true;
        for (int p : keyPumps_)
            if (p > 0)
                return true;
        return false;
    }

private:
    int keyPumps_[KEY_COUNT] = {};
    int buttonPumps_ = 0;
};

using testsupport::Drew;
using testsupport::DrawsOf;

// Which screen the frame just drawn belongs to, told from its pictures.
enum Screen { SCREEN_OTHER, SCREEN_MENU, SCREEN_OPTIONS, SCREEN_TABLE, SCREEN_GAME, SCREEN_ATTRACT,
              SCREEN_GAMEOVER, SCREEN_END };

inline const char *ScreenName(Screen s) {
    static const char *const names[] = {"other", "menu", "options", "table", "game", "attract", "game over", "end"};
    return names[s];
}

inline bool DrewAttractLabel() {
    for (const Headless::DrawRecord &r : Headless::drawList())
        if (r.picture == "bigplanche.bmp" && r.destX == 606 && r.destY == 539 && r.y1 == 350)
            return true;
    return false;
}

inline Screen SeenScreen() {
    if (Drew("highscores.bmp"))
        return SCREEN_TABLE;
    if (Drew("optionsoff.bmp"))
        return SCREEN_OPTIONS;
    if (Drew("menuplayoff.bmp"))
        return SCREEN_MENU;
    if (Drew("gameover.bmp"))
        return SCREEN_GAMEOVER;
    if (Drew("end.jpg"))
        return SCREEN_END;
    if (DrewAttractLabel())
        return SCREEN_ATTRACT;
    if (Drew("singeA.bmp"))
        return SCREEN_GAME;
    return SCREEN_OTHER;
}

class FrontendFixture : public testsupport::GameFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(GameFixture::SetUp());
        startClickX = startClickY = -1;
        Headless::setPumpHook([this] { hands.onPump(); });
        Headless::setQuitAfterFlips(200000);   // a runaway screen still ends
    }
    void openWindow() {
        ASSERT_TRUE(KWindow::createGameWindow(kScreenWidth, kScreenHeight, kScreenDepth, true, "ZumboRumble"));
        KGraphic::setScreenSize(kScreenWidth, kScreenHeight, kScreenDepth);
        KGraphic::setDefaultWorldView();
    }
    // After every flip: the screen noted, the test's look at the frame, then the frame's
    // draws are dropped.
    void onFlip(std::function<void(uint32_t)> look) {
        Headless::setFlipHook([this, look](uint32_t flip) {
            noteScreen(flip);
            look(flip);
            Headless::clearDrawList();
        });
    }
    // The screens a run must pass through, and the most frames one may show. A run that
    // leaves that path, or stays on a screen longer, can no longer end as the test wants:
    // it fails there and is closed at once instead of running to the runaway limit.
    void expectPath(std::vector<Screen> path, uint32_t longestStay) {
        path_ = std::move(path);
        longestStay_ = longestStay;
    }
    std::vector<unsigned char> readBytes(const std::string &relative) {
        return testsupport::readFileBytes(dir.file(relative));
    }
    void writeBytes(const std::string &relative, const std::vector<unsigned char> &bytes) {
        testsupport::writeFileBytes(dir.file(relative), bytes);
    }
    static std::vector<unsigned char> bigEndian(std::vector<int32_t> values) {
        std::vector<unsigned char> bytes;
        for (int32_t v : values)
            for (int shift = 24; shift >= 0; shift -= 8)
                bytes.push_back(static_cast<unsigned char>(static_cast<uint32_t>(v) >> shift));
        return bytes;
    }
    Hands hands;
    // Each screen seen, once for as long as it shows (frames of no screen in particular,
    // such as the doors between two, left out).
    std::vector<Screen> screens;

private:
    void noteScreen(uint32_t flip) {
        const Screen s = SeenScreen();
        if (s != SCREEN_OTHER && (screens.empty() || screens.back() != s)) {
            screens.push_back(s);
            shownSince_ = flip;
        }
        if (path_.empty() || offPath_)
            return;
        const bool left = screens.size() > path_.size() || !std::equal(screens.begin(), screens.end(), path_.begin());
        const bool stuck = !screens.empty() && flip - shownSince_ > longestStay_;
        if (!left && !stuck)
            return;
        offPath_ = true;
        ADD_FAILURE() << (left ? "the run left its path at screen " : "the run stayed too long on screen ")
                      << screens.size() << " (" << ScreenName(screens.back()) << ") at frame " << flip;
        Headless::requestQuit();
    }
    std::vector<Screen> path_;
    uint32_t longestStay_ = 0;
    uint32_t shownSince_ = 0;
    bool offPath_ = false;
};

} // namespace frontendtest
