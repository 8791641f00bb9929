// The icon: a rounded tile of the morning beach (sky, sea, sand) with a little wall of the
// game's painted planks at the top, the coconut flying up to it and a monkey holding the
// plank bat over its head. The editor's icon is the same tile with a pencil across its
// corner. Laid out at 256 x 256 and scaled for each size, so every size shows the same
// picture; outside the tile the icon is see-through.
#include "tools/forge/icons/Icons.h"
#include "tools/forge/common/BrickDesigns.h"
#include "tools/forge/scene/BallParts.h"
#include "tools/forge/scene/BrickParts.h"
#include "tools/forge/sprites/Monkey.h"
#include "tools/forge/sprites/SpriteKit.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace icons {

namespace {

// The tile, in design pixels.
constexpr double kTileInset = 8;
constexpr double kTileRadius = 44;
constexpr double kOutline = 5;
constexpr unsigned kOutlineColour = 0x5A2E0E;
constexpr unsigned kSkyTop = 0x5EC8F2, kSkyHorizon = 0xBFEFFF;
constexpr unsigned kSeaTop = 0x1E9FD6, kSeaDeep = 0x0C6FA8, kFoam = 0xE8FBFF;
constexpr unsigned kSand = 0xF3D9A0, kSandShadow = 0xD9B878;
constexpr double kHorizonY = 168, kShoreY = 204;

// The wall: rows of bricks from the game's own brick designs, each scaled by kBrickScale.
struct PlacedBrick {
    const char *design;
    double x, y;   // top left on the tile
};
constexpr double kBrickScale = 1.15;
constexpr PlacedBrick kWall[] = {
    {"plank_red", 22, 26},     {"plank_yellow", 94, 26}, {"plank_blue", 166, 26},
    {"short_green", 56, 53},   {"crate_small", 107, 53}, {"short_red", 151, 53},
};

// The bat: the long plank, wider than in the game so it reads at 48 pixels.
constexpr double kBatX = 24, kBatY = 136, kBatScale = 1.7;

// The monkey under the bat: its head's centre and scale (a head is 20 units across).
constexpr double kHeadX = 96, kHeadY = 184, kHeadScale = 4.0;
constexpr double kHandY = 158, kHandSpread = 46, kHandRadius = 9;

// The coconut on its way up, with two speed streaks behind it.
constexpr double kBallX = 182, kBallY = 104, kBallScale = 2.9;

void tilePath(cairo_t *cr) {
    forge::roundedRect(cr, kTileInset, kTileInset, kDesignSize - 2 * kTileInset, kDesignSize - 2 * kTileInset,
                       kTileRadius);
}

void drawBeach(cairo_t *cr) {
    // One opaque ground first, so the bands' soft edges at a small size blend into colour,
    // never into see-through seams.
    scene::fillRect(cr, 0, 0, kDesignSize, kDesignSize, kSeaTop);
    scene::verticalGradient(cr, 0, 0, kDesignSize, kHorizonY, kSkyTop, kSkyHorizon);
    scene::verticalGradient(cr, 0, kHorizonY, kDesignSize, kShoreY - kHorizonY, kSeaTop, kSeaDeep);
    scene::fillRect(cr, 0, kShoreY, kDesignSize, kDesignSize - kShoreY, kSand);
    // Foam where the sea meets the sand, and the sand's shadow under it.
    scene::fillRect(cr, 0, kShoreY + 3, kDesignSize, 6, kSandShadow, 0.7);
    cairo_move_to(cr, 0, kShoreY);
    for (double x = 0; x <= kDesignSize; x += 16)
        cairo_curve_to(cr, x + 4, kShoreY - 5, x + 12, kShoreY - 5, x + 16, kShoreY);
    cairo_line_to(cr, kDesignSize, kShoreY + 4);
    cairo_line_to(cr, 0, kShoreY + 4);
    cairo_close_path(cr);
    forge::setColour(cr, kFoam);
    cairo_fill(cr);
}

// One of the game's bricks drawn from its design, scaled, with its top left at (x, y).
void drawBrick(cairo_t *cr, const char *design, double x, double y, double scale) {
    const int index = forge::designByName(design);
    if (index < 0)
        return;
    const forge::BrickDesign &d = forge::kBrickDesigns[index];
    scene::Rng rng(static_cast<uint32_t>(index) + 1);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -d.x, -d.y);
    scene::drawBrickFace(cr, d, rng);
    cairo_restore(cr);
}

void drawWall(cairo_t *cr) {
    for (const PlacedBrick &b : kWall)
        drawBrick(cr, b.design, b.x, b.y, kBrickScale);
}

void drawBall(cairo_t *cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 6);
    for (int i = 0; i < 2; ++i) {
        const double off = (i ? 12 : -12);
        cairo_move_to(cr, kBallX - 36 + off * 0.5, kBallY + 40 + off * 0.4);
        cairo_line_to(cr, kBallX - 18 + off * 0.5, kBallY + 20 + off * 0.4);
        forge::setColour(cr, 0xFFFFFF, 0.75);
        cairo_stroke(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, kBallX, kBallY);
    cairo_scale(cr, kBallScale, kBallScale);
    scene::drawCoconut(cr, 0, 0, 0.6);
    cairo_restore(cr);
}

void drawMonkeyWithBat(cairo_t *cr) {
    sprites::MonkeyPose pose;
    pose.scale = kHeadScale;
    pose.line = 3.0;
    pose.eyes = sprites::Eyes::WIDE;
    pose.lookX = 0.6;
    pose.lookY = -0.8;   // watching the ball
    pose.mouth = sprites::Mouth::GRIN;
    pose.blush = 0.6;
    // Arms up to the plank: drawn first, so the head covers their roots.
    for (int side = -1; side <= 1; side += 2) {
        sprites::limb(cr, kHeadX + side * 26, kHeadY + 30, kHeadX + side * 52, kHeadY, kHeadX + side * kHandSpread,
                      kHandY, 12, sprites::kFur, 3.0);
    }
    drawBrick(cr, "plank_long", kBatX, kBatY, kBatScale);
    cairo_save(cr);
    cairo_translate(cr, kHeadX, kHeadY);
    cairo_scale(cr, kHeadScale, kHeadScale);
    sprites::drawMonkeyHead(cr, pose, 0, 0);
    cairo_restore(cr);
    for (int side = -1; side <= 1; side += 2)
        sprites::drawMonkeyHand(cr, kHeadX + side * kHandSpread, kHandY, kHandRadius, 3.0);
}

// The editor's mark: a yellow pencil across the lower right corner, its point down on the sand.
void drawPencil(cairo_t *cr) {
    cairo_save(cr);
    cairo_translate(cr, 184, 178);
    cairo_rotate(cr, -M_PI / 4);
    const double len = 112, half = 15;
    // body, eraser and ferrule, then the sharpened wood and its lead
    cairo_rectangle(cr, -len / 2, -half, len, 2 * half);
    sprites::fillAndInk(cr, 0xF2C12E, 4, kOutlineColour);
    cairo_rectangle(cr, -len / 2, -half / 3, len, 2 * half / 3);
    forge::setColour(cr, 0xFFE27A);
    cairo_fill(cr);
    cairo_rectangle(cr, len / 2 - 6, -half, 26, 2 * half);
    sprites::fillAndInk(cr, 0xF08A9A, 4, kOutlineColour);
    cairo_rectangle(cr, len / 2 - 14, -half, 10, 2 * half);
    sprites::fillAndInk(cr, 0xB8BEC4, 4, kOutlineColour);
    cairo_move_to(cr, -len / 2, -half);
    cairo_line_to(cr, -len / 2 - 34, 0);
    cairo_line_to(cr, -len / 2, half);
    cairo_close_path(cr);
    sprites::fillAndInk(cr, 0xF1D2A6, 4, kOutlineColour);
    cairo_move_to(cr, -len / 2 - 22, -half * 0.35);
    cairo_line_to(cr, -len / 2 - 34, 0);
    cairo_line_to(cr, -len / 2 - 22, half * 0.35);
    cairo_close_path(cr);
    forge::setColour(cr, 0x3A3A3A);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawIcon(cairo_t *cr, IconKind kind) {
    cairo_save(cr);
    tilePath(cr);
    cairo_clip(cr);
    drawBeach(cr);
    drawWall(cr);
    drawBall(cr);
    drawMonkeyWithBat(cr);
    cairo_restore(cr);
    tilePath(cr);
    forge::setColour(cr, kOutlineColour);
    cairo_set_line_width(cr, kOutline);
    cairo_stroke(cr);
    if (kind == ICON_EDITOR)
        drawPencil(cr);
}

bool writeIcon(const std::string &gameFolder, IconKind kind, int size) {
    forge::Canvas c = forge::canvasCreate(size, size);
    cairo_scale(c.cr, double(size) / kDesignSize, double(size) / kDesignSize);
    drawIcon(c.cr, kind);
    cairo_surface_flush(c.surface);
    const std::string path = gameFolder + "/" + iconFile(kind, size);
    const bool ok = forge::makeParentFolders(path) && cairo_surface_write_to_png(c.surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    if (!ok)
        std::fprintf(stderr, "forge_icons: cannot write %s\n", path.c_str());
    forge::canvasFree(c);
    return ok;
}

} // namespace

bool forgeIcons(const std::string &gameFolder) {
    bool ok = true;
    for (int k = 0; k < ICON_KINDS; ++k)
        for (int size : kIconSizes)
            ok = writeIcon(gameFolder, static_cast<IconKind>(k), size) && ok;
    return ok;
}

} // namespace icons
