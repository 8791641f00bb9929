// The editor in its window on the headless backend, with a game folder of its own: input
// scripted frame by frame, and the draw list of the last frame to look at.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "engine/KInput.h"
#include "engine/KMiscTools.h"
#include "engine/platform/Headless.h"
#include "tests/editor/EditorFixtures.h"
#include "tests/support/GameDir.h"
#include "tests/support/TempFolder.h"
#include "tools/editor/EditorApp.h"
#include "tools/editor/EditorSheet.h"
#include "tools/forge/common/BrickDesigns.h"
#include "tools/levelkit/LevelWriter.h"

class EditorScreen : public ::testing::Test {
protected:
    void SetUp() override {
        Headless::reset();
        KMiscTools::setBaseFolder(game.path().c_str());
        ASSERT_TRUE(folder.ok());
    }
    void TearDown() override {
        Headless::setFlipHook(nullptr);
        if (opened)
            EditorApp_Close(s);
    }

    void open(const std::string &source) {
        EditorOptions options;
        options.source = source;
        s.prover = ZUMBO_PROVE_TOOL;
        opened = true;
        ASSERT_TRUE(EditorApp_Open(s, options));
        frame();
    }

    // A sound level's source in the test's folder, opened; its path.
    std::string openSoundSource() {
        const std::string source = folder.file("kept.lvl");
        testsupport::writeFileText(source, forge::writeLevelSource(editortest::soundLevel()));
        open(source);
        return source;
    }

    // One frame of the editor seeing the pointer at (x, y), the button and these keys held.
    void frame(int x, int y, bool button = false, std::initializer_list<EKeyboardLayout> keys = {}) {
        pointerX = x;
        pointerY = y;
        Headless::setMouse(x, y);
        Headless::setMouseButton(button);
        Headless::releaseAllKeys();
        for (EKeyboardLayout k : keys)
            Headless::setKey(k, true);
        KInput::readFrameInput();
        Headless::clearDrawList();
        EditorApp_Frame(s);
    }
    void frame() { frame(pointerX, pointerY); }

    // A press and release of keys, then a frame with nothing held.
    void press(std::initializer_list<EKeyboardLayout> keys) {
        frame(pointerX, pointerY, false, keys);
        frame();
    }
    void click(int x, int y, std::initializer_list<EKeyboardLayout> held = {}) {
        frame(x, y, false, held);
        frame(x, y, true, held);
        frame(x, y, false, held);
    }
    void drag(int fromX, int fromY, int toX, int toY) {
        frame(fromX, fromY);
        frame(fromX, fromY, true);
        frame((fromX + toX) / 2, (fromY + toY) / 2, true);
        frame(toX, toY, true);
        frame(toX, toY);
    }

    // How often the last frame drew `picture`'s rectangle at (x, y) (-1: any place).
    int drawn(const std::string &picture, int left, int top, int right, int bottom, int x = -1, int y = -1) const {
        int n = 0;
        for (const Headless::DrawRecord &d : Headless::drawList())
            n += d.picture == picture && d.x1 == left && d.y1 == top && d.x2 == right && d.y2 == bottom &&
                 (x < 0 || (d.destX == x && d.destY == y));
        return n;
    }
    int brickDrawn(const char *design, int x, int y) const {
        const forge::BrickDesign &d = forge::kBrickDesigns[forge::designByName(design)];
        return drawn("planche1.bmp", d.x, d.y, d.x + d.w, d.y + d.h, x, y);
    }
    // The top bar of a frame of `mark` drawn from (x, y).
    int markDrawn(EditorSheet::Mark mark, int x, int y) const {
        const EditorSheet::Rect r = EditorSheet::HorizontalBar(mark);
        int n = 0;
        for (const Headless::DrawRecord &d : Headless::drawList())
            n += d.picture == "sheet.bmp" && d.x1 == r.left && d.y1 == r.top && d.y2 == r.bottom && d.destX == x &&
                 d.destY == y;
        return n;
    }

    testsupport::GameDir game;
    testsupport::TempFolder folder;
    EditorState s;
    bool opened = false;
    int pointerX = 400, pointerY = 450;
};
