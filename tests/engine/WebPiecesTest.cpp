// The browser backend's pieces that need no browser: its bitmap and JPEG reading gives the
// pixels the desktop's decoder gives (every picture the game ships, and the odd shapes of
// file), refuses what it cannot read, and its keyboard table reaches every key the game
// tests. The JPEG reading is built here against the machine's own libjpeg, the library
// SDL_image reads with; the browser build compiles the same library's sources.
#include "engine/KGraphic.h"
#include "engine/KeyTable.h"
#include "engine/platform/Platform.h"
#include "engine/platform/bitmaps/JpegDecode.h"
#include "engine/platform/common/BmpDecode.h"
#include "engine/platform/web/WebState.h"
#include "tests/engine/TestPictures.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

using namespace testpictures;

namespace {

// The desktop's pixels of a file (the headless backend decodes as the sdl one does).
bool DesktopPixels(const std::string &path, Bytes *pixels, int *width, int *height)
{
    int result = 0;
    void *picture = Plat_PictureOpen(path.c_str(), width, height, &result);
    if (!picture)
        return false;
    pixels->assign((size_t)*width * *height * 4, 0);
    KBitmap b{*width, *height, pixels->data()};
    const bool ok = Plat_PictureDraw(picture, &b);
    Plat_PictureClose(picture);
    return ok;
}

// The browser backend's pixels of the same bytes; false where it refuses them.
bool OwnPixels(const Bytes &file, Bytes *pixels, long *width, long *height)
{
    const bool jpeg = Jpeg_Is(file.data(), file.size());
    if (!(jpeg ? Jpeg_Header : Bmp_Header)(file.data(), file.size(), width, height))
        return false;
    pixels->assign((size_t)*width * *height * 4, 0);
    KBitmap b{(int)*width, (int)*height, pixels->data()};
    return (jpeg ? Jpeg_Decode : Bmp_Decode)(file.data(), file.size(), &b);
}

Bytes ReadAll(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void ExpectSamePixels(const std::string &path)
{
    SCOPED_TRACE(path);
    Bytes desktop, own;
    int w = 0, h = 0;
    long ow = 0, oh = 0;
    ASSERT_TRUE(DesktopPixels(path, &desktop, &w, &h));
    ASSERT_TRUE(OwnPixels(ReadAll(path), &own, &ow, &oh));
    EXPECT_EQ(ow, w);
    EXPECT_EQ(oh, h);
    EXPECT_TRUE(own == desktop) << "the pixels differ";
}

TEST(WebBitmaps, EveryShippedPictureDecodesToTheDesktopsPixels)
{
    const std::filesystem::path data = std::filesystem::path(ZUMBO_TEST_GAME_DIR) / "data";
    ASSERT_TRUE(std::filesystem::is_directory(data)) << data;
    int bitmaps = 0, jpegs = 0;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(data)) {
        const std::string kind = entry.path().extension().string();
        if (entry.is_regular_file() && (kind == ".bmp" || kind == ".jpg")) {
            ExpectSamePixels(entry.path().string());
            (kind == ".jpg" ? jpegs : bitmaps)++;
        }
    }
    EXPECT_GT(bitmaps, 40);
    EXPECT_GE(jpegs, 1);
}

TEST(WebBitmaps, OddShapesDecodeAsOnTheDesktop)
{
    TempFolder folder;
    const auto colour = [](int x, int y) { return Rgb{(uint8_t)(x * 37), (uint8_t)(y * 11), (uint8_t)(x ^ y)}; };
    struct Case {
        const char *name;
        Bytes bytes;
    };
    Bytes topDown = bmp24(5, 3, colour);
    {   // the same rows, stored top row first, with a negative height
        const size_t stride = 16;
        Bytes rows(topDown.begin() + 54, topDown.end()), turned;
        for (int y = 2; y >= 0; y--)
            turned.insert(turned.end(), rows.begin() + y * stride, rows.begin() + (y + 1) * stride);
        topDown = bmpFile(5, 3, 24, turned, true);
    }
    const Case cases[] = {
        {"one.bmp", bmp24(1, 1, colour)},
        {"odd-width.bmp", bmp24(7, 4, colour)},   // rows padded to four bytes
        {"wide.bmp", bmp24(300, 2, colour)},
        {"top-down.bmp", topDown},
    };
    for (const Case &c : cases) {
        const std::string path = folder.path() + "/" + c.name;
        ASSERT_TRUE(writeFileBytes(path, c.bytes));
        ExpectSamePixels(path);
    }
}

TEST(WebBitmaps, RefusesWhatItCannotRead)
{
    const auto grey = [](int, int) { return Rgb{90, 90, 90}; };
    const Bytes good = bmp24(4, 4, grey);
    Bytes cut(good.begin(), good.end() - 10), noHeader(good.begin(), good.begin() + 30);
    Bytes zeroWidth = good, huge = good, eightBit = bmpFile(4, 4, 8, Bytes(16, 0), false, 0, Bytes(1024, 0));
    zeroWidth[18] = 0;
    huge[21] = 0x7F;                                     // a width of two thousand million
    const Bytes compressed = bmpFile(4, 4, 24, Bytes(48, 0), false, 1);
    struct Case {
        const char *what;
        Bytes bytes;
        bool header;   // whether the header alone passes
    } cases[] = {
        {"pixels cut short", cut, true},     {"header cut short", noHeader, false},
        {"no width", zeroWidth, false},      {"absurd width", huge, false},
        {"8 bits a pixel", eightBit, false}, {"compressed", compressed, false},
        {"not a bitmap", garbageJpeg(), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        long w = 0, h = 0;
        EXPECT_EQ(Bmp_Header(c.bytes.data(), c.bytes.size(), &w, &h), c.header);
        EXPECT_FALSE(Jpeg_Header(c.bytes.data(), c.bytes.size(), &w, &h));
        Bytes pixels(4 * 4 * 4);
        KBitmap b{4, 4, pixels.data()};
        EXPECT_FALSE(Bmp_Decode(c.bytes.data(), c.bytes.size(), &b));
    }
    Bytes pixels(3 * 4 * 4);
    KBitmap wrongSize{3, 4, pixels.data()};
    EXPECT_FALSE(Bmp_Decode(good.data(), good.size(), &wrongSize)) << "a bitmap of another size";
    const Bytes garbage = garbageJpeg();
    EXPECT_FALSE(Jpeg_Decode(garbage.data(), garbage.size(), &wrongSize)) << "a JPEG that is noise";
}

// Every KeyboardEvent.code a keyboard can send (the places of the keys).
const char *const DOM_CODES[] = {
    "Escape", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "F13", "F14", "F15",
    "Backquote", "Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6", "Digit7", "Digit8", "Digit9",
    "Digit0", "Minus", "Equal", "Backspace", "Tab", "KeyQ", "KeyW", "KeyE", "KeyR", "KeyT", "KeyY", "KeyU",
    "KeyI", "KeyO", "KeyP", "BracketLeft", "BracketRight", "Backslash", "CapsLock", "KeyA", "KeyS", "KeyD",
    "KeyF", "KeyG", "KeyH", "KeyJ", "KeyK", "KeyL", "Semicolon", "Quote", "Enter", "ShiftLeft", "KeyZ", "KeyX",
    "KeyC", "KeyV", "KeyB", "KeyN", "KeyM", "Comma", "Period", "Slash", "ShiftRight", "ControlLeft", "MetaLeft",
    "AltLeft", "Space", "AltRight", "MetaRight", "ContextMenu", "ControlRight", "Insert", "Home", "PageUp",
    "Delete", "End", "PageDown", "ArrowUp", "ArrowLeft", "ArrowDown", "ArrowRight", "NumLock", "NumpadDivide",
    "NumpadMultiply", "NumpadSubtract", "Numpad7", "Numpad8", "Numpad9", "NumpadAdd", "Numpad4", "Numpad5",
    "Numpad6", "Numpad1", "Numpad2", "Numpad3", "NumpadEnter", "Numpad0", "NumpadDecimal", "NumpadEqual",
    "NumpadClear", "Help", "IntlBackslash",
};

TEST(WebKeys, EveryKeyOfTheGameHasAKeyOnThePage)
{
    std::set<int> reached;
    for (const char *code : DOM_CODES) {
        int codes[4];
        const int n = WebKeys_CodesOf(code, codes, 4);
        reached.insert(codes, codes + n);
    }
    for (int k = 0; k < KEY_COUNT; k++)
        EXPECT_TRUE(reached.count(KeyboardLayout[k].keyCode)) << "key " << k << " (code "
                                                               << KeyboardLayout[k].keyCode << ")";
}

TEST(WebKeys, KeysByTheirPlace)
{
    const struct {
        const char *code;
        std::set<int> keys;   // logical keys
    } cases[] = {
        {"ArrowLeft", {KEY_LEFT}},         {"Space", {KEY_SPACE}},
        {"Enter", {KEY_RETURN}},           {"NumpadEnter", {KEY_RETURN}},
        {"Escape", {KEY_ESCAPE}},          {"KeyP", {KEY_P}},
        {"KeyQ", {KEY_Q}},                 {"Digit0", {KEY_0}},
        {"ControlLeft", {KEY_LCONTROL, KEY_COMMAND}},
        {"ControlRight", {KEY_RCONTROL, KEY_COMMAND}},
        {"IntlBackslash", {}},             {"", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        int codes[4];
        const int n = WebKeys_CodesOf(c.code, codes, 4);
        std::set<int> keys;
        for (int i = 0; i < n; i++)
            for (int k = 0; k < KEY_COUNT; k++)
                if (KeyboardLayout[k].keyCode == codes[i])
                    keys.insert(k);
        EXPECT_EQ(keys, c.keys);
    }
    int codes[1];
    EXPECT_EQ(WebKeys_CodesOf(nullptr, codes, 1), 0);
}

// A page point mapped to the scene under the page's scaling.
TEST(WebKeys, PagePointsToScenePixels)
{
    const struct {
        double page, start, extent;
        int scene, expected;
    } cases[] = {
        {112.0, 112.0, 800.0, 800, 0},      // the canvas's first pixel, unscaled
        {911.9, 112.0, 800.0, 800, 799},    // its last
        {112.0 + 1.28 * 400, 112.0, 1024.0, 800, 400},   // scaled by 1.28
        {100.0, 112.0, 1024.0, 800, -10},   // left of the canvas: off the scene
        {0.0, 0.0, 0.0, 800, 0},            // a canvas not laid out yet
    };
    for (const auto &c : cases)
        EXPECT_EQ(WebKeys_ScenePoint(c.page, c.start, c.extent, c.scene), c.expected) << c.page;
}

} // namespace
