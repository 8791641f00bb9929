// The desktop icons as forged: a square of each size, see-through outside the tile and
// opaque inside it; every size the same picture; the game's own colours in it (sky,
// painted planks, coconut, the monkey's face); the editor's icon the game's with a pencil
// over its lower right; and the same bytes from every run of the forge.
#include "tests/support/TempFolder.h"
#include "tools/forge/common/BrickDesigns.h"
#include "tools/forge/icons/Icons.h"
#include "tools/forge/sprites/Monkey.h"

#include <gtest/gtest.h>

#include <cairo.h>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

using icons::ICON_EDITOR;
using icons::ICON_GAME;
using icons::IconKind;

namespace {

// The reference size: the other sizes are compared against it, and the pixel counts of the colour
// test are thresholds for a 256 x 256 icon.
constexpr int kLargest = 256;

// Lets Surface release the cairo surface when it leaves scope, on every return path.
struct SurfaceFree {
    void operator()(cairo_surface_t *s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceFree>;

// cairo hands back an error surface rather than null when a file is missing or bad, so the status
// is checked, the surface destroyed and an empty Surface returned for callers to test as a bool.
Surface loadPng(const std::string &path) {
    cairo_surface_t *s = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    return Surface(s);
}

Surface forgedIcon(IconKind kind, int size) {
    return loadPng(std::string(ZUMBO_TEST_GAME_DIR) + "/" + icons::iconFile(kind, size));
}

// Premultiplied ARGB, as cairo keeps it.
uint32_t pixel(cairo_surface_t *s, int x, int y) {
    // Rows are addressed by the stride, which may be wider than four bytes a pixel; memcpy reads
    // the 32-bit word whatever its alignment, in the native order cairo stores ARGB32 in, so the
    // top byte is alpha.
    const unsigned char *row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    uint32_t p;
    std::memcpy(&p, row + 4 * x, 4);
    return p;
}
int alpha(cairo_surface_t *s, int x, int y) { return pixel(s, x, y) >> 24; }

// Sums the absolute differences of all four bytes, alpha included, giving 0 to 1020; for example
// 0xFF102030 against 0xFF102040 gives 16.
int channelDistance(uint32_t a, uint32_t b) {
    int d = 0;
    for (int shift = 0; shift <= 24; shift += 8)
        d += std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
    return d;
}

// The picture scaled to size x size with a smooth filter, as a desktop shows a large icon small.
Surface scaledTo(cairo_surface_t *src, int size) {
    cairo_surface_t *dst = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t *cr = cairo_create(dst);
    // For a 256-pixel source scaled to 32, f is 0.125.
    const double f = double(size) / cairo_image_surface_get_width(src);
    cairo_scale(cr, f, f);
    cairo_set_source_surface(cr, src, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    // Flushes cairo's drawing before the pixels are read straight from memory.
    cairo_surface_flush(dst);
    return Surface(dst);
}

// Mean distance over the pixels of the rectangle (all of it when w is 0).
double meanDistance(cairo_surface_t *a, cairo_surface_t *b, int x0 = 0, int y0 = 0, int w = 0, int h = 0) {
    // A width of 0 selects the whole of a; b must then be at least as large.
    if (w == 0) {
        w = cairo_image_surface_get_width(a);
        h = cairo_image_surface_get_height(a);
    }
    double sum = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            sum += channelDistance(pixel(a, x, y), pixel(b, x, y));
    return sum / (w * h);
}

// Opaque pixels within `reach` (summed over red, green, blue) of the colour 0xRRGGBB.
int countNear(cairo_surface_t *s, unsigned rgb, int reach) {
    // Takes the size from the width alone, so it reads a square surface.
    const int size = cairo_image_surface_get_width(s);
    int n = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            n += alpha(s, x, y) == 255 && channelDistance(pixel(s, x, y) & 0xFFFFFF, rgb) <= reach;
    return n;
}

unsigned brickColour(const char *name) {
    const int design = forge::designByName(name);
    if (design >= 0)
        return forge::kBrickDesigns[design].colour;
    // An unknown name is a nonfatal failure; the 0 returned lets the remaining parts still be
    // checked.
    ADD_FAILURE() << "no brick design " << name;
    return 0;
}

} // namespace

TEST(Icons, EachIsASquareOfItsSizeSeeThroughOutsideTheTileAndOpaqueInside) {
    for (int kind = 0; kind < icons::ICON_KINDS; ++kind)
        for (int size : icons::kIconSizes) {
            SCOPED_TRACE(icons::iconFile(IconKind(kind), size));
            const Surface icon = forgedIcon(IconKind(kind), size);
            ASSERT_TRUE(icon);
            ASSERT_EQ(cairo_image_surface_get_format(icon.get()), CAIRO_FORMAT_ARGB32) << "a PNG with alpha";
            ASSERT_EQ(cairo_image_surface_get_width(icon.get()), size);
            ASSERT_EQ(cairo_image_surface_get_height(icon.get()), size);
            // Bit 0 of corner chooses the right edge and bit 1 the bottom, so the four values
            // visit the four corners.
            for (int corner = 0; corner < 4; ++corner)
                EXPECT_EQ(alpha(icon.get(), corner & 1 ? size - 1 : 0, corner & 2 ? size - 1 : 0), 0) << corner;
            // Across the middle and down the left, well inside the tile's rounded corners.
            const int inside = size / 8;
            // For size 128, inside is 16, so t runs from 16 to 111 along the middle row and the
            // column at x 16.
            for (int t = inside; t < size - inside; ++t) {
                EXPECT_EQ(alpha(icon.get(), t, size / 2), 255) << "x " << t;
                EXPECT_EQ(alpha(icon.get(), inside, t), 255) << "y " << t;
            }
        }
}

TEST(Icons, EverySizeShowsTheSamePicture) {
    const Surface game = forgedIcon(ICON_GAME, kLargest);
    const Surface editor = forgedIcon(ICON_EDITOR, kLargest);
    ASSERT_TRUE(game && editor);
    for (int size : icons::kIconSizes) {
        // The largest icon is the reference itself, so comparing it would prove nothing.
        if (size == kLargest)
            continue;
        SCOPED_TRACE(size);
        const Surface small = forgedIcon(ICON_GAME, size);
        ASSERT_TRUE(small);
        const double same = meanDistance(scaledTo(game.get(), size).get(), small.get());
        const double other = meanDistance(scaledTo(editor.get(), size).get(), small.get());
        EXPECT_LT(same, 24) << "the small icon is the large one, scaled";
        // The editor's icon must be more than twice as far off as the game's, which shows the
        // distance can tell the two pictures apart and the first check is not passing by chance.
        EXPECT_GT(other, 2 * same) << "the comparison tells the editor's icon from the game's";
    }
}

TEST(Icons, TheGamesIconIsMadeOfTheGamesArt) {
    const Surface icon = forgedIcon(ICON_GAME, kLargest);
    ASSERT_TRUE(icon);
    struct Part {
        const char *what;
        unsigned colour;
        int atLeast;   // pixels within reach of the colour, in the 256 x 256 icon
    };
    const Part parts[] = {
        {"the morning sky", 0x5EC8F2, 600},
        {"the red plank", brickColour("plank_red"), 300},
        {"the yellow plank", brickColour("plank_yellow"), 300},
        {"the blue plank", brickColour("plank_blue"), 300},
        {"the green plank", brickColour("short_green"), 150},
        {"the monkey's face", sprites::kFace, 600},
        {"the monkey's fur", sprites::kFur, 600},
        {"the sand", 0xF3D9A0, 600},
    };
    for (const Part &p : parts) {
        SCOPED_TRACE(p.what);
        // A reach of 45 is summed over red, green and blue, so about 15 a channel.
        EXPECT_GE(countNear(icon.get(), p.colour, 45), p.atLeast);
    }
}

TEST(Icons, TheEditorsIconIsTheGamesWithAPencilAtTheLowerRight) {
    for (int size : icons::kIconSizes) {
        SCOPED_TRACE(size);
        const Surface game = forgedIcon(ICON_GAME, size), editor = forgedIcon(ICON_EDITOR, size);
        ASSERT_TRUE(game && editor);
        const int half = size / 2;
        // The upper left quadrant must match exactly, with a mean distance of 0.
        EXPECT_EQ(meanDistance(game.get(), editor.get(), 0, 0, half, half), 0) << "the upper left is the game's";
        // The lower right quadrant must differ by more than 60 on average, where the pencil covers
        // the game's picture.
        EXPECT_GT(meanDistance(game.get(), editor.get(), half, half, half, half), 60) << "the pencil";
    }
}

TEST(Icons, EveryRunOfTheForgeWritesTheSameBytes) {
    testsupport::TempFolder a, b;
    // The forge runs through the shell, once into each of two empty folders.
    ASSERT_EQ(std::system((std::string(FORGE_ICONS_TOOL) + " " + a.path()).c_str()), 0);
    ASSERT_EQ(std::system((std::string(FORGE_ICONS_TOOL) + " " + b.path()).c_str()), 0);
    for (int kind = 0; kind < icons::ICON_KINDS; ++kind)
        for (int size : icons::kIconSizes) {
            const std::string file = icons::iconFile(IconKind(kind), size);
            SCOPED_TRACE(file);
            const std::vector<uint8_t> first = testsupport::readFileBytes(a.file(file));
            EXPECT_FALSE(first.empty());
            EXPECT_EQ(first, testsupport::readFileBytes(b.file(file)));
            EXPECT_EQ(first, testsupport::readFileBytes(std::string(ZUMBO_TEST_GAME_DIR) + "/" + file));
        }
    // With no folder argument the forge must exit nonzero; its output is thrown away so the test
    // log stays quiet.
    EXPECT_NE(std::system((std::string(FORGE_ICONS_TOOL) + " >/dev/null 2>&1").c_str()), 0) << "no game folder given";
}
