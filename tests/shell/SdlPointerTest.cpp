// The system pointer on the real window (Xvfb), asked of SDL itself: after the game's own
// start-up (which hides the pointer, starts input, and hides it again in the menu) a
// pause shows it, and so does the pointer's leaving the scene for the bars of a
// letterboxed full screen; each comes back hidden after.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/KGraphic.h"
#include "engine/KInput.h"
#include "engine/KMiscTools.h"
#include "shell/entry/Startup.h"
#include "shell/glue/Pointer.h"
#include "shell/glue/Screen.h"
#include "tests/support/GameDir.h"

namespace {

bool SystemPointerShown() { return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE; }

class SdlPointer : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (!getenv("DISPLAY"))
            GTEST_SKIP() << "no DISPLAY: the window tests need an X server (run under xvfb-run)";
        KMiscTools::setMessageBoxHook([](const char *, const char *) {});
        KMiscTools::setBaseFolder(dir.path().c_str());
        isWindowed = GetParam();
        ASSERT_TRUE(Startup_OpenDirect());
        HideTheCursor();   // as the menu does when it starts
        opened = true;
    }
    void TearDown() override {
        if (!opened)
            return;
        Startup_CloseDirect();
        EXPECT_TRUE(SystemPointerShown()) << "the pointer is shown again after the game";
        isWindowed = true;
    }
    // The pointer put at a scene position and the menu's pointer drawn there.
    void PointerAt(int x, int y) {
        KInput::mousePointerTo(x, y);
        ShowPointer();
        Flip_Screen();
    }
    testsupport::GameDir dir;
    bool opened = false;
};

TEST_P(SdlPointer, APauseShowsThePointerAndItsEndHidesItAgain) {
    EXPECT_FALSE(SystemPointerShown()) << "hidden over the menu";
    ShowTheCursor();   // the pause begins
    EXPECT_TRUE(SystemPointerShown()) << "shown during the pause";
    HideTheCursor();   // the pause ends
    EXPECT_FALSE(SystemPointerShown()) << "hidden again in play";
}

TEST_P(SdlPointer, PointerOffTheSceneShowsTheSystemPointer) {
    PointerAt(400, 300);
    EXPECT_FALSE(SystemPointerShown()) << "the game draws its own pointer over the scene";
    // In the window: just outside it. In full screen on Xvfb's 1280 x 1024 the scene is
    // 1280 x 960 with a bar of 32 pixels above and below it: a scene row of -10 lies in
    // the top bar.
    PointerAt(400, -10);
    EXPECT_TRUE(SystemPointerShown()) << "the system pointer shows where the scene ends";
    PointerAt(400, 300);
    EXPECT_FALSE(SystemPointerShown()) << "and hides again when the pointer comes back";
}

INSTANTIATE_TEST_SUITE_P(WindowAndFullScreen, SdlPointer, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return info.param ? "Windowed" : "FullScreen";
                         });

} // namespace
