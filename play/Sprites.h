// The sprite collection "data\sprites\bigplanche.bmp": one picture holding the small
// sprites of the game (fruit, capsules, captions, rope, number font, bullet, cartridge
// cases, the attract label). The menu loads it for the whole menu run; the game draws
// from it. Where each sprite lies in it is written once, below: the game draws from
// these rectangles, the data forge paints into them and the tests read them.
// Needs: engine (pictures), shell/glue (paths, picture makers); the rectangles need only
// the bonus kinds' names.
#pragma once

#include "play/BonusKind.h"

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
    {BONUS_FLOAT, 290, 231},      {BONUS_SLOW, 290, 21},       {BONUS_LIFE, 290, 0},
    {BONUS_EXPLODE, 290, 63},     {BONUS_BAT_SMALL, 326, 189}, {BONUS_BAT_MEDIUM, 290, 84},
    {BONUS_BAT_LARGE, 290, 147},  {BONUS_GUN, 290, 42},        {BONUS_FAST, 326, 21},
    {BONUS_GRAVITY, 326, 105},    {BONUS_FREEZE, 326, 126},    {BONUS_SHRINK, 326, 84},
    {BONUS_GROW, 290, 210},       {BONUS_INVADERS, 326, 168},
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
