// The sprite collection "data\sprites\bigplanche.bmp": one picture holding the small
// sprites of the game (fruit, capsules, captions, rope, number font, bullet, cartridge
// cases, the attract label). The menu loads it for the whole menu run; the game draws
// from it. Where each sprite lies in it is written once, below: the game draws from
// these rectangles, the data forge paints into them and the tests read them.
// Needs: engine (pictures), shell/glue (paths, picture makers); the rectangles need nothing.
#pragma once

class KGraphic;

extern KGraphic *surf_SpriteCollection;

bool Sprites_Load();    // false: the picture could not be loaded
void Sprites_Free();

namespace SpriteRects {

struct Rect {
    int left, top, right, bottom;
    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
};

// Fruit: a block of frames per kind, played row by row.
struct FruitBlock {
    int x, y, frameW, frameH, cols, rows;
    constexpr int right() const { return x + cols * frameW; }
    constexpr int bottom() const { return y + rows * frameH; }
};
constexpr int kFruitKinds = 4;
constexpr FruitBlock kFruit[kFruitKinds] = {
    {0, 0, 31, 45, 5, 3},     // pineapple
    {155, 0, 26, 29, 5, 3},   // bananas
    {0, 135, 31, 31, 5, 3},   // mango
    {155, 87, 27, 28, 3, 3},  // cherries
};

// Capsules, 36 x 21 each, by bonus kind (the number a brick's bonus field holds), in a
// block whose top-left corner is (290, 0): welcome catches in its left column, nasty
// ones in its right. A kind without a capsule here is given the moment its brick breaks.
constexpr int kCapsuleW = 36, kCapsuleH = 21;
constexpr int kCapsuleBlockX = 290, kCapsuleBlockY = 0;
struct Capsule {
    int kind;
    int x, y;
};
constexpr Capsule kCapsules[14] = {
    {1, 290, 231},    // float
    {2, 290, 21},     // slow balls
    {3, 290, 0},      // extra life
    {4, 290, 63},     // bomb
    {5, 326, 189},    // small bat
    {6, 290, 84},     // medium bat
    {7, 290, 147},    // large bat
    {8, 290, 42},     // gun
    {13, 326, 21},    // fast balls
    {15, 326, 105},   // heavy balls
    {16, 326, 126},   // freeze
    {20, 326, 84},    // shrink
    {21, 290, 210},   // grow
    {22, 326, 168},   // marching wall
};

// The capsule of a bonus kind, or nullptr when the kind has none.
constexpr const Capsule *CapsuleOf(int kind) {
    for (const Capsule &c : kCapsules)
        if (c.kind == kind)
            return &c;
    return nullptr;
}

// Captions: 122 x 28 strips stacked at x 362 from the top, one every 28 pixels, in this order.
constexpr int kCaptionX = 362, kCaptionW = 122, kCaptionH = 28;
enum Caption {
    CAPTION_FAST_BALLS, CAPTION_SLOW_BALLS, CAPTION_HEAVY_BALLS, CAPTION_FLOAT, CAPTION_LARGE_BAT,
    CAPTION_MEDIUM_BAT, CAPTION_SMALL_BAT, CAPTION_GUN, CAPTION_GROW, CAPTION_SHRINK, CAPTION_FREEZE,
    CAPTION_EXTRA_LIFE, CAPTION_COUNT
};
constexpr int CaptionTop(Caption caption) { return caption * kCaptionH; }

// One piece of rope, repeated every 87 pixels (its width) along the two strands.
constexpr Rect kRope = {156, 175, 243, 183};

// Number font: glyph i is (kGlyphBaseX + left, kGlyphTop)-(kGlyphBaseX + right, kGlyphBottom).
constexpr int kGlyphBaseX = 155, kGlyphTop = 189, kGlyphBottom = 202;
struct Glyph {
    char symbol;
    int left, right;
};
constexpr int kGlyphCount = 11;
constexpr Glyph kGlyphs[kGlyphCount] = {
    {'0', 92, 105}, {'1', 1, 8},   {'2', 8, 16},   {'3', 16, 27},  {'4', 27, 37},  {'5', 38, 47},
    {'6', 47, 57},  {'7', 58, 68}, {'8', 68, 81},  {'9', 81, 92},  {':', 106, 112},
};

// The gun's cork and the spinning cartridge cases (12 x 6 frames of 14 x 14, from
// (kCasingX, kCasingY), stepped left to right, then row by row).
constexpr Rect kBullet = {163, 213, 172, 221};
constexpr int kCasingX = 0, kCasingY = 258, kCasingSize = 14, kCasingCols = 12, kCasingRows = 6;

// The label shown over a self-running demonstration.
constexpr Rect kDemoLabel = {0, 350, 178, 411};

} // namespace SpriteRects
