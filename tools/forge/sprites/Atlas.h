// The forge's view of the sprite collection data/sprites/bigplanche.bmp: the game's
// rectangles (play/Sprites.h) under the forge's names, the picture's size, what each
// capsule and caption shows, and every rectangle as one named list for the checks.
// Needs: play/Sprites.h (the rectangles).
#pragma once
#include <iterator>
#include <string>
#include <vector>

#include "play/Sprites.h"

namespace atlas {

constexpr int kWidth = 512;    // the widest rectangle ends at x 484
constexpr int kHeight = 416;   // the lowest ends at y 411

// The rectangles themselves are the game's (play/Sprites.h); the forge adds what it
// paints into them.
using SpriteRects::Rect;
using SpriteRects::FruitBlock;
using SpriteRects::kFruit;
using SpriteRects::kCapsuleW;
using SpriteRects::kCapsuleH;
using SpriteRects::kCaptionX;
using SpriteRects::kCaptionW;
using SpriteRects::kCaptionH;
using SpriteRects::kRope;
using SpriteRects::kGlyphBaseX;
using SpriteRects::kGlyphTop;
using SpriteRects::kGlyphBottom;
using SpriteRects::Glyph;
using SpriteRects::kGlyphs;
using SpriteRects::kBullet;
using SpriteRects::kCasingX;
using SpriteRects::kCasingY;
using SpriteRects::kCasingSize;
using SpriteRects::kCasingCols;
using SpriteRects::kCasingRows;
using SpriteRects::kDemoLabel;

// What each capsule shows: its icon, and a warm pill for a welcome catch or a cool one
// for a nasty one. One entry per capsule of the game's table, in its order.
enum CapsuleIcon {
    ICON_FLOAT, ICON_SLOW, ICON_LIFE, ICON_EXPLODE, ICON_SMALL, ICON_MEDIUM, ICON_LARGE,
    ICON_GUN, ICON_FAST, ICON_GRAVITY, ICON_FREEZE, ICON_SHRINK, ICON_GROW, ICON_INVADERS
};
struct CapsuleLook {
    int kind;          // bonus kind number
    CapsuleIcon icon;
    bool good;
};
constexpr CapsuleLook kCapsuleLooks[] = {
    {BONUS_FLOAT, ICON_FLOAT, true},         {BONUS_SLOW, ICON_SLOW, true},
    {BONUS_LIFE, ICON_LIFE, true},           {BONUS_EXPLODE, ICON_EXPLODE, true},
    {BONUS_BAT_SMALL, ICON_SMALL, false},    {BONUS_BAT_MEDIUM, ICON_MEDIUM, true},
    {BONUS_BAT_LARGE, ICON_LARGE, true},     {BONUS_GUN, ICON_GUN, true},
    {BONUS_FAST, ICON_FAST, false},          {BONUS_GRAVITY, ICON_GRAVITY, false},
    {BONUS_FREEZE, ICON_FREEZE, false},      {BONUS_SHRINK, ICON_SHRINK, false},
    {BONUS_GROW, ICON_GROW, true},           {BONUS_INVADERS, ICON_INVADERS, false},
};
static_assert(std::size(kCapsuleLooks) == std::size(SpriteRects::kCapsules), "one look per capsule");

constexpr bool capsuleLooksMatchCapsules() {
    for (size_t i = 0; i < std::size(kCapsuleLooks); ++i)
        if (kCapsuleLooks[i].kind != SpriteRects::kCapsules[i].kind)
            return false;
    return true;
}
static_assert(capsuleLooksMatchCapsules(), "the looks follow the capsules' kinds, in order");

// The words on the captions, in the order of SpriteRects::Caption.
constexpr const char *kCaptions[SpriteRects::CAPTION_COUNT] = {
    "FAST BALLS", "SLOW BALLS", "HEAVY BALLS", "FLOAT", "LARGE BAT", "MEDIUM BAT",
    "SMALL BAT",  "GUN",        "GROW",        "SHRINK", "FREEZE",   "EXTRA LIFE",
};

constexpr Rect captionRect(int i) {
    const int top = SpriteRects::CaptionTop(SpriteRects::Caption(i));
    return {kCaptionX, top, kCaptionX + kCaptionW, top + kCaptionH};
}

struct Named {
    std::string name;
    Rect rect;
};

// Every rectangle the game reads, one entry per frame.
inline std::vector<Named> allRects() {
    std::vector<Named> v;
    for (int k = 0; k < SpriteRects::kFruitKinds; ++k) {
        const FruitBlock &b = kFruit[k];
        for (int r = 0; r < b.rows; ++r)
            for (int c = 0; c < b.cols; ++c) {
                const int x = b.x + c * b.frameW, y = b.y + r * b.frameH;
                v.push_back({"fruit" + std::to_string(k) + "." + std::to_string(r * b.cols + c),
                             {x, y, x + b.frameW, y + b.frameH}});
            }
    }
    for (const SpriteRects::Capsule &c : SpriteRects::kCapsules)
        v.push_back({"capsule" + std::to_string(c.kind), {c.x, c.y, c.x + kCapsuleW, c.y + kCapsuleH}});
    for (int i = 0; i < SpriteRects::CAPTION_COUNT; ++i)
        v.push_back({std::string("caption ") + kCaptions[i], captionRect(i)});
    v.push_back({"rope", kRope});
    for (const Glyph &g : kGlyphs)
        v.push_back({std::string("glyph ") + g.symbol,
                     {kGlyphBaseX + g.left, kGlyphTop, kGlyphBaseX + g.right, kGlyphBottom}});
    v.push_back({"bullet", kBullet});
    for (int r = 0; r < kCasingRows; ++r)
        for (int c = 0; c < kCasingCols; ++c) {
            const int x = kCasingX + c * kCasingSize, y = kCasingY + r * kCasingSize;
            v.push_back({"casing" + std::to_string(r * kCasingCols + c), {x, y, x + kCasingSize, y + kCasingSize}});
        }
    v.push_back({"demo label", kDemoLabel});
    return v;
}

} // namespace atlas
