// Pictures on the headless backend: decoding for sizes, the texture kind and size rules,
// the colour key in the generic image, the alerts for bad files, the draw list.
#include "engine/KGraphic.h"
#include "engine/KWindow.h"
#include "engine/platform/Headless.h"
#include "tests/engine/TestPictures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <cstdlib>
#include <memory>
#include <string>

using namespace testpictures;

namespace {

// Each test starts from a reset backend, an 800 x 600 x 16 screen and its own temporary folder.
class Pictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        Headless::reset();
        KGraphic::setScreenSize(800, 600, 16);
        ASSERT_TRUE(folder.ok());
        dir = folder.path();
    }
    std::string file(const std::string &name, const std::vector<uint8_t> &bytes)
    {
        const std::string path = dir + "/" + name;
        EXPECT_TRUE(writeFileBytes(path, bytes));
        return path;
    }
    // The file name carries the size, for example p64x32.bmp, which the draw-list test checks;
    // pixel colours vary with x and y.
    std::string plainBmp(int w, int h)
    {
        return file("p" + std::to_string(w) + "x" + std::to_string(h) + ".bmp",
                    bmp24(w, h, [](int x, int y) { return Rgb{(uint8_t)x, (uint8_t)y, 7}; }));
    }
    TempFolder folder;
    std::string dir;
};

TEST_F(Pictures, PictureBeforeScreenSizeWarnsButWorks)
{
    // A screen width of 0 stands for setScreenSize never having been called: the constructor
    // raises one alert and still builds an empty picture.
    KGraphic::screenWidth = 0;
    KGraphic early;
    ASSERT_EQ(Headless::messages().size(), 1u);
    EXPECT_EQ(Headless::messages()[0].first, "Screen Dimensions not specified, you will not see anything");
    EXPECT_EQ(Headless::messages()[0].second, "KGraphic::SetScreenSize Not Called!");
    EXPECT_EQ(early.pictureWidth, 0);
    EXPECT_TRUE(early.alphaOver);
    EXPECT_EQ(early.textureId, 0u);
}

// The size a picture is uploaded at: its own, or padded into a power-of-two square.
struct TextureCase {
    int w, h;
    bool rectangles;
    int tw, th;
};

TEST_F(Pictures, TextureKindAndSize)
{
    // With rectangle textures a picture keeps its own size. Without them it is padded into a
    // power-of-two square of its larger side, at least 4: 800 x 600 gives 1024, 3 x 17 gives 32, 1
    // x 1 gives 4, and 64 stays 64.
    const TextureCase cases[] = {
        {800, 600, true, 800, 600},
        {256, 256, true, 256, 256},
        {2, 2, true, 2, 2},
        {4, 4, true, 4, 4},
        {800, 600, false, 1024, 1024},
        {3, 17, false, 32, 32},
        {1, 1, false, 4, 4},
        {64, 64, false, 64, 64},
    };
    for (const TextureCase &c : cases) {
        // hasRectangleText is static state shared by all pictures, so the test sets it back to
        // true once the table is done.
        KWindow::hasRectangleText = c.rectangles;
        KGraphic pic;
        ASSERT_TRUE(pic.loadPicture(plainBmp(c.w, c.h).c_str(), true, false)) << c.w << "x" << c.h;
        EXPECT_EQ(pic.pictureWidth, c.w);
        EXPECT_EQ(pic.pictureHeight, c.h);
        EXPECT_EQ(pic.textureWidth, c.tw);
        EXPECT_EQ(pic.textureHeight, c.th);
        // The backend's record of the uploaded texture must match the sizes the picture reports.
        Headless::TextureInfo info;
        ASSERT_TRUE(Headless::textureInfo(pic.textureId, &info));
        EXPECT_EQ(info.width, c.tw);
        EXPECT_EQ(info.height, c.th);
    }
    KWindow::hasRectangleText = true;
    // Forcing power-of-two textures overrides rectangle support: 800 x 600 becomes a 1024 square.
    KWindow::forcePowerOfTwoTextures(true);
    KGraphic forced;
    ASSERT_TRUE(forced.loadPicture(plainBmp(800, 600).c_str(), true, false));
    EXPECT_EQ(forced.textureWidth, 1024);
    EXPECT_EQ(forced.textureHeight, 1024);
}

TEST_F(Pictures, ColourKeyMatchesExactlyInTheGenericImage)
{
    // Top row: key blue, almost blue, white; bottom row: black, key blue, red.
    const Rgb grid[2][3] = {{{0, 0, 255}, {0, 0, 254}, {255, 255, 255}}, {{0, 0, 0}, {0, 0, 255}, {255, 0, 0}}};
    const std::string path = file("key.bmp", bmp24(3, 2, [&](int x, int y) { return grid[y][x]; }));
    KGraphic pic;
    pic.setColorKey(true, 0, 0, 255);
    // The test takes ownership of the returned buffer and frees it with delete[].
    std::unique_ptr<unsigned char[]> image(pic.LoadGeneric(path.c_str()));
    ASSERT_TRUE(image);
    // The generic image starts with an 18-byte header: the little-endian width is at bytes 12-13,
    // the height at bytes 14-15, bits per pixel at byte 16, and pixels follow as 4 bytes each.
    EXPECT_EQ(image[12] | image[13] << 8, 3);
    EXPECT_EQ(image[14] | image[15] << 8, 2);
    EXPECT_EQ(image[16], 32);
    for (int k = 0; k < 2; k++) {      // generic rows run bottom up
        for (int x = 0; x < 3; x++) {
            // Row k of the image is grid row 1 - k, because rows are stored bottom up, and each
            // pixel is laid out as blue, green, red, alpha.
            const unsigned char *p = &image[18 + (k * 3 + x) * 4];
            const Rgb c = grid[1 - k][x];
            EXPECT_EQ(p[0], c.b);
            EXPECT_EQ(p[1], c.g);
            EXPECT_EQ(p[2], c.r);
            const bool key = c.r == 0 && c.g == 0 && c.b == 255;
            // Only an exact match with the key gets alpha 0; blue 254 stays opaque.
            EXPECT_EQ(p[3], key ? 0 : 255) << "row " << k << " column " << x;
        }
    }
    // With the key turned off, every pixel's alpha is 255, even the key-blue ones.
    pic.setColorKey(false, 0, 0, 255);
    std::unique_ptr<unsigned char[]> unkeyed(pic.LoadGeneric(path.c_str()));
    ASSERT_TRUE(unkeyed);
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(unkeyed[18 + i * 4 + 3], 255);
}

TEST_F(Pictures, ReloadFreesTheOldTextureAndDeleteFreesTheLast)
{
    const std::string a = plainBmp(8, 8), b = plainBmp(16, 4);
    {
        KGraphic pic;
        ASSERT_TRUE(pic.loadPicture(a.c_str(), true, false));
        // Loading into a picture that already holds one replaces it, so only one texture stays
        // live.
        ASSERT_TRUE(pic.loadPicture(b.c_str(), false, true));
        EXPECT_EQ(Headless::liveTextures(), 1);
        EXPECT_EQ(pic.pictureWidth, 16);
        pic.freePicture();
        EXPECT_EQ(Headless::liveTextures(), 0);
        EXPECT_EQ(pic.pictureWidth, 0);
        // A second free is harmless, and the picture can be loaded again afterwards.
        pic.freePicture();
        ASSERT_TRUE(pic.loadPicture(a.c_str(), true, false));
    }
    // The destructor frees the last texture.
    EXPECT_EQ(Headless::liveTextures(), 0);
}

struct BadCase {
    const char *what;
    std::vector<uint8_t> bytes;   // empty: no file at all
    const char *first, *second;   // second: "" means "the path message"
};

TEST_F(Pictures, BadFilesGiveTheirAlertAndAnEmptyPicture)
{
    // truncated keeps the 54-byte header and only 100 pixel bytes; headerOnly keeps just the first
    // 20 bytes.
    std::vector<uint8_t> truncated = bmp24(64, 64, [](int, int) { return Rgb{1, 2, 3}; });
    truncated.resize(54 + 100);
    std::vector<uint8_t> headerOnly = bmp24(64, 64, [](int, int) { return Rgb{1, 2, 3}; });
    headerOnly.resize(20);
    // Headers announcing sizes no picture of the game needs: refused before decoding.
    auto claiming = [](uint32_t w, uint32_t h) {
        // Writes the claimed width at bytes 18-21 and the height at 22-25, little-endian, over a
        // valid 4 x 4 file; a negative height such as -30000 marks a top-down file.
        std::vector<uint8_t> v = bmp24(4, 4, [](int, int) { return Rgb{1, 2, 3}; });
        for (int i = 0; i < 4; i++) {
            v[18 + i] = (uint8_t)(w >> (8 * i));
            v[22 + i] = (uint8_t)(h >> (8 * i));
        }
        return v;
    };
    const char *tooBig = "Impossible to create bitmap for file";
    // "erreur" with the path message is expected for files that cannot be opened or recognised;
    // "error" with a fixed text is expected for files that fail to decode or claim too large a
    // size.
    const BadCase cases[] = {
        {"missing", {}, "erreur", ""},
        {"text.bmp", {'h', 'e', 'l', 'l', 'o', '\n'}, "erreur", ""},
        {"truncated.bmp", truncated, "error", "Impossible to draw picture."},
        {"header.bmp", headerOnly, "error", "Impossible to draw picture."},
        {"garbage.jpg", garbageJpeg(), "error", "Impossible to draw picture."},
        {"huge.bmp", claiming(20000, 20000), "error", tooBig},
        {"wide.bmp", claiming(5000, 4), "error", tooBig},
        {"many.bmp", claiming(4000, 4000), "error", tooBig},
        {"topdown.bmp", claiming(4, (uint32_t)-30000), "error", tooBig},
        // a JPEG whose frame header, claiming 31752 x 65402, sits behind garbage that the
        // decoder skips: found by fuzzing, when it made the decoder ask for 6 GB
        {"hidden.jpg", readFileBytes(ZUMBO_SOURCE_DIR "/tests/fuzz/corpus/picture/jpeg-garbage-hides-huge-frame"),
         "error", tooBig},
        {"zero.bmp", {0}, "erreur", ""},
    };
    for (const BadCase &c : cases) {
        Headless::clearMessages();
        // An empty byte list means no file is written, so the path does not exist.
        const std::string path = c.bytes.empty() ? dir + "/" + c.what : file(c.what, c.bytes);
        KGraphic pic;
        EXPECT_FALSE(pic.loadPicture(path.c_str(), true, false)) << c.what;
        EXPECT_EQ(Headless::liveTextures(), 0) << c.what;
        ASSERT_EQ(Headless::messages().size(), 1u) << c.what;
        EXPECT_EQ(Headless::messages()[0].first, c.first) << c.what;
        // An empty expected second line stands for the path message built from the full path.
        const std::string second = c.second[0] ? c.second : "Impossible to load graphic file : " + path;
        EXPECT_EQ(Headless::messages()[0].second, second) << c.what;
        // Drawing a picture that failed to load must not crash.
        pic.blitRect(0, 0, 10, 10, 0, 0);   // drawing an empty picture is harmless
    }
}

// A JPEG made here (the data folder's end picture is one), and its bytes.
static std::vector<uint8_t> writeJpeg(const std::string &path, int w, int h)
{
    // The JPEG is made at run time with SDL_image at quality 90, filled with one colour.
    SDL_Surface *s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 200, 120, 40));
    IMG_SaveJPG(s, path.c_str(), 90);
    SDL_FreeSurface(s);
    return readFileBytes(path);
}

TEST_F(Pictures, JpegDecodesOpaqueAndDamagedScanDataNeverCrashes)
{
    const std::string path = dir + "/end.jpg";
    const std::vector<uint8_t> good = writeJpeg(path, 40, 30);
    ASSERT_GT(good.size(), 200u);
    KGraphic pic;
    std::unique_ptr<unsigned char[]> image(pic.LoadGeneric(path.c_str()));
    ASSERT_TRUE(image);
    EXPECT_EQ(image[12] | image[13] << 8, 40);
    EXPECT_EQ(image[14] | image[15] << 8, 30);
    for (int i = 0; i < 40 * 30; i++)
        ASSERT_EQ(image[18 + i * 4 + 3], 255);
    // Byte 20 is the red of the first pixel, near 200 with some slack for lossy compression.
    EXPECT_NEAR(image[18 + 2], 200, 8);

    // Noise over the compressed pixels after the headers: decoded as noise, or refused.
    std::vector<uint8_t> damaged = good;
    // The loop keeps the last FF DA start-of-scan marker in the file.
    size_t scan = 0;
    for (size_t i = 0; i + 1 < damaged.size(); i++)
        if (damaged[i] == 0xFF && damaged[i + 1] == 0xDA)
            scan = i;
    ASSERT_GT(scan, 0u);
    // A fixed-seed linear congruential generator makes the same noise on every run; it starts 20
    // bytes past the marker and leaves the last two bytes as they were.
    uint32_t r = 7;
    for (size_t i = scan + 20; i + 2 < damaged.size(); i++) {
        r = r * 1103515245u + 12345u;
        damaged[i] = (uint8_t)(r >> 16);
    }
    Headless::clearMessages();
    KGraphic noisy;
    // Either outcome is accepted, but success must come with no alert, and failure with exactly
    // one alert.
    if (noisy.loadPicture(file("noisy.jpg", damaged).c_str(), true, false)) {
        EXPECT_EQ(noisy.pictureWidth, 40);
        EXPECT_TRUE(Headless::messages().empty());
    } else {
        ASSERT_EQ(Headless::messages().size(), 1u);
        EXPECT_EQ(Headless::messages()[0].second, "Impossible to draw picture.");
    }
}

TEST_F(Pictures, FailedLoadEmptiesAPictureThatHeldOne)
{
    KGraphic pic;
    ASSERT_TRUE(pic.loadPicture(plainBmp(8, 8).c_str(), true, false));
    // A failed load into a picture that held one frees its texture and resets its size.
    EXPECT_FALSE(pic.loadPicture((dir + "/none.bmp").c_str(), true, false));
    EXPECT_EQ(Headless::liveTextures(), 0);
    EXPECT_EQ(pic.pictureWidth, 0);
}

TEST_F(Pictures, BlitsAreRecordedInTheDrawList)
{
    KGraphic pic;
    ASSERT_TRUE(pic.loadPicture(plainBmp(64, 32).c_str(), true, false));
    // The first blit is recorded in frame 0; the flip moves the count to frame 1 for the next
    // blit.
    pic.blitRect(0, 0, 32, 32, 100, 50);
    KWindow::flipBackBuffer(false);
    pic.blitAlphaRect(32, 0, 64, 16, -5, 590, true, false);
    // Copying from back buffer to back buffer adds no entry, so the list holds only the two blits.
    pic.blitFromBackToBack(0, 0, 1, 1, 2, 2);
    const auto &list = Headless::drawList();
    ASSERT_EQ(list.size(), 2u);
    // An entry records the picture's file name and its full path separately.
    EXPECT_EQ(list[0].picture, "p64x32.bmp");
    EXPECT_EQ(list[0].path, dir + "/p64x32.bmp");
    EXPECT_FALSE(list[0].blended);
    EXPECT_EQ(list[0].destX, 100);
    EXPECT_EQ(list[0].destY, 50);
    EXPECT_EQ(list[0].x2, 32);
    EXPECT_EQ(list[0].frame, 0u);
    EXPECT_TRUE(list[1].blended);
    EXPECT_TRUE(list[1].flipX);
    EXPECT_FALSE(list[1].flipY);
    EXPECT_EQ(list[1].destX, -5);
    EXPECT_EQ(list[1].destY, 590);
    EXPECT_EQ(list[1].x1, 32);
    EXPECT_EQ(list[1].y2, 16);
    EXPECT_EQ(list[1].frame, 1u);
    Headless::clearDrawList();
    EXPECT_TRUE(Headless::drawList().empty());
}

TEST_F(Pictures, WorldViewClearsAndLoadsResetIt)
{
    // Clearing the world view adds one to the clear count.
    KGraphic::setWorldView(0, 0, 0, 0, true);
    EXPECT_EQ(Headless::clearCount(), 1u);
    KGraphic::setWorldView(10, 10, 90, 2, false);
    EXPECT_EQ(Headless::worldView().angle, 90);
    KGraphic pic;
    // Loading a picture resets the world view to zoom 1 at x 0.
    ASSERT_TRUE(pic.loadPicture(plainBmp(4, 4).c_str(), true, false));
    EXPECT_EQ(Headless::worldView().zoom, 1);
    EXPECT_EQ(Headless::worldView().x, 0);
}

TEST_F(Pictures, GrabMakesAScreenSizedPicture)
{
    KGraphic grab;
    ASSERT_TRUE(grab.grabFrontBuffer());
    EXPECT_EQ(grab.pictureWidth, 800);
    EXPECT_EQ(grab.pictureHeight, 600);
    // Here the grab's texture is padded to a 1024 square around the 800 x 600 picture.
    EXPECT_EQ(grab.textureWidth, 1024);
    EXPECT_EQ(grab.textureHeight, 1024);
    grab.blitRect(0, 0, 800, 600, 0, 0);
    // A grabbed picture has no file, so its draw-list entry has an empty name.
    EXPECT_EQ(Headless::drawList().back().picture, "");
}

} // namespace
