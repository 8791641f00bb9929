// A headless game folder with the engine reset, for the shell's tests.
#pragma once
#include <gtest/gtest.h>

#include "engine/KGraphic.h"
#include "engine/KMiscTools.h"
#include "engine/KWindow.h"
#include "engine/platform/Headless.h"
#include "shell/glue/Pointer.h"
#include "shell/glue/Screen.h"
#include "tests/support/GameDir.h"
#include "tests/support/TempFolder.h"

class ShellFixture : public ::testing::Test {
protected:
    // Resets the headless engine before pointing the base folder at this test's throw-away game
    // folder, and zeroes the click, cursor and pointer timing globals so that nothing carries over
    // from an earlier test.
    void SetUp() override {
        Headless::reset();
        KMiscTools::setBaseFolder(dir.path().c_str());
        startClickX = startClickY = -1;
        systemCursorShown = false;
        pointerRestTicks = pointerFrameTicks = pointerFrameX = 0;
    }
    // An ASSERT_TRUE failure here returns only from this helper, so the calling test keeps running
    // unless it checks for a fatal failure itself.
    void openGameWindow() {
        ASSERT_TRUE(KWindow::createGameWindow(kScreenWidth, kScreenHeight, kScreenDepth, true, "ZumboRumble"));
        KGraphic::setScreenSize(kScreenWidth, kScreenHeight, kScreenDepth);
        KGraphic::setDefaultWorldView();
    }
    testsupport::GameDir dir;
};
