// The scene drawn at another size than its own: full screen on a display without an 800 x
// 600 mode (Xvfb at 1280 x 1024), letterboxed, and a window at twice the scene's size.
// Drawing and the grab stay in scene pixels, and the pointer maps back into scene
// coordinates; a window left to find its own size fits the desktop.
#include "engine/KGraphic.h"
#include "engine/KInput.h"
#include "engine/KMiscTools.h"
#include "engine/KWindow.h"
#include "tests/engine/TestPictures.h"

#include <GL/gl.h>
#include <SDL.h>
#include <gtest/gtest.h>
#include <cstdlib>
#include <string>
#include <vector>

using namespace testpictures;

namespace {

struct ScaleCase {
    const char *what;
    bool windowed;
    int scale;                     // KWindow::setWindowScale before the window opens
    int viewWidth, viewHeight;     // where the scene lands in the window, 0: the desktop's
    int edge;                      // how far in from the scene's edges the pointer can go:
                                   // a window larger than the screen has parts off it
};

void ExpectScenePixelsAndPointer(const ScaleCase &c)
{
    SCOPED_TRACE(c.what);
    KMiscTools::setMessageBoxHook([](const char *, const char *) {});
    KWindow::setWindowScale(c.scale);
    KWindow window;
    ASSERT_TRUE(KWindow::createGameWindow(800, 600, 16, c.windowed, "engine scaled scene"));
    KWindow::setWindowScale(1);
    SDL_DisplayMode desktop;
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
    const bool scaled = c.viewWidth ? c.viewWidth != 800 : !(desktop.w == 800 && desktop.h == 600);

    TempFolder folder;
    const std::string path = folder.file("block.bmp");
    ASSERT_TRUE(writeFileBytes(path, bmp24(80, 60, [](int x, int) { return x < 40 ? Rgb{250, 0, 0} : Rgb{0, 250, 0}; })));
    KGraphic block;
    ASSERT_TRUE(block.loadPicture(path.c_str(), true, false));
    for (int frame = 0; frame < 3; frame++) {
        KGraphic::setWorldView(0, 0, 0, 1, true);
        block.blitRect(0, 0, 80, 60, 0, 0);
        block.blitRect(0, 0, 80, 60, 720, 540);
        KWindow::flipBackBuffer(true);
    }
    if (c.viewWidth) {
        GLint view[4];
        glGetIntegerv(GL_VIEWPORT, view);
        EXPECT_EQ(view[2], c.viewWidth);
        EXPECT_EQ(view[3], c.viewHeight);
    }
    KGraphic grab;
    ASSERT_TRUE(grab.grabFrontBuffer());
    EXPECT_EQ(grab.pictureWidth, 800);
    EXPECT_EQ(grab.pictureHeight, 600);
    std::vector<uint8_t> texels((size_t)grab.textureWidth * grab.textureHeight * 4);
    glBindTexture(GL_TEXTURE_2D, grab.textureId);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    auto red = [&](int x, int y) { return texels[((size_t)y * (size_t)grab.textureWidth + x) * 4]; };
    auto green = [&](int x, int y) { return texels[((size_t)y * (size_t)grab.textureWidth + x) * 4 + 1]; };
    EXPECT_GT(red(10, 10), 200) << "top-left block, red half";
    EXPECT_GT(green(60, 50), 200) << "top-left block, green half";
    EXPECT_LT(red(100, 10), 20);
    EXPECT_GT(red(725, 545), 200) << "bottom-right block";
    EXPECT_LT(red(400, 300) + green(400, 300), 20) << "centre stays black";

    const int e = c.edge;
    for (int x : {e, e + 1, e + 10, 399, 400, 401, 408, 416, 799 - e}) {   // every warp reads back exactly
        KInput::mousePointerTo(x, 300);
        EXPECT_EQ(KInput::getMouseX(), x);
        EXPECT_EQ(KInput::getMouseY(), 300);
    }
    KInput::mousePointerTo(400, 300);
    for (int step = 0; step < 20; step++)   // the pad's steering: 8 pixels a frame, read anew
        KInput::mousePointerTo(KInput::getMouseX() + 8, KInput::getMouseY());
    EXPECT_EQ(KInput::getMouseX(), 560);
    KInput::mousePointerTo(10 + e, 590 - e);
    EXPECT_EQ(KInput::getMouseX(), 10 + e);
    EXPECT_EQ(KInput::getMouseY(), 590 - e);
    if (scaled) {
        int gx = 0, gy = 0;
        SDL_GetGlobalMouseState(&gx, &gy);
        EXPECT_NE(gy, 590 - e) << "the pointer was placed in the stretched scene";
    }
}

TEST(SdlScaledScene, KeepsScenePixelsAndPointer)
{
    if (!getenv("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY: the scaled-scene test needs an X server (run under xvfb-run)";
    const ScaleCase cases[] = {
        {"full screen, letterboxed over the desktop", false, 1, 0, 0, 0},
        {"a window at twice the size (larger than this screen)", true, 2, 1600, 1200, 90},
        {"a window left to fit the desktop (1280 x 1024: once)", true, 0, 800, 600, 0},
    };
    for (const ScaleCase &c : cases)
        ExpectScenePixelsAndPointer(c);
}

} // namespace
