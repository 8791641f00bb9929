// The game-over screen: a gloomy beach with two sulking monkeys and GAME OVER in big
// letters, plus six moods of the lettering (still, shaking, cracked, dripping, dimmed,
// squashed) cut at the spot where the game flickers between them.
#include "shell/glue/Screen.h"
#include "tools/forge/screens/Monkey.h"
#include "tools/forge/screens/Scenery.h"
#include "tools/forge/screens/Screens.h"
#include "tools/forge/screens/Wood.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace screens {

namespace {

constexpr int kWidth = kScreenWidth, kHeight = kScreenHeight;   // a full-screen picture
// The variants are drawn at (223, 288); 354 wide keeps them centred on the screen.
const Box kVariantBox{223, 288, 354, 160};
// Used both to measure each letter and as its font size, so the spacing widths match the glyphs
// drawn.
constexpr double kLetterSize = 66;
// Baselines of GAME and OVER, both inside rows 288 to 448 of kVariantBox.
constexpr double kLineBaselines[2] = {353, 424};
const char *const kLines[2] = {"GAME", "OVER"};

// The order sets the file numbers, go1.bmp for MOOD_STILL up to go6.bmp for MOOD_SQUASHED;
// MOOD_COUNT must stay last because forgeGameOver loops up to it.
enum Mood { MOOD_STILL, MOOD_SHAKING, MOOD_CRACKED, MOOD_DRIPPING, MOOD_DIMMED, MOOD_SQUASHED, MOOD_COUNT };

struct LetterPose {
    double dx = 0, dy = 0, rot = 0, sx = 1, sy = 1;
};

// Shaking takes three numbers from rng per letter, the four wobble moods one, squashed none.
LetterPose poseFor(Mood mood, Rng &rng) {
    LetterPose p;
    if (mood == MOOD_SHAKING) {
        p.dx = rng.range(-5, 5);
        p.dy = rng.range(-4, 4);
        p.rot = rng.range(-0.14, 0.14);
    } else if (mood == MOOD_SQUASHED) {
        p.sx = 1.12;
        p.sy = 0.74;
    } else if (mood == MOOD_STILL || mood == MOOD_DIMMED || mood == MOOD_CRACKED || mood == MOOD_DRIPPING) {
        p.rot = rng.range(-0.03, 0.03);   // a hand-carved wobble, the same in these four
    }
    return p;
}

// Appends the path of every letter, with its pose.
void lettersPath(cairo_t *cr, Mood mood) {
    // Shaking seeds 901, squashed 905, every other mood 900, so the four wobble moods get matching
    // rotations. A fresh Rng per call makes every call for one mood rebuild the same path, which
    // the layers and clips in drawGameOverLettering, dripsPath and drawCracks rely on.
    Rng poses(mood == MOOD_SHAKING || mood == MOOD_SQUASHED ? 900 + mood : 900);
    cairo_new_path(cr);
    for (int line = 0; line < 2; ++line) {
        const char *text = kLines[line];
        // Each letter counts with a 2-pixel gap, the last included, and the line is centred on x
        // 400: four letters 50 wide give 208 and a start at x 296.
        double total = 0;
        for (size_t i = 0; i < std::strlen(text); ++i) {
            const char g[2] = {text[i], 0};
            total += forge::letteringWidth(cr, g, kLetterSize) + 2;
        }
        double x = 400 - total / 2;
        for (size_t i = 0; i < std::strlen(text); ++i) {
            const char g[2] = {text[i], 0};
            const double w = forge::letteringWidth(cr, g, kLetterSize);
            const LetterPose p = poseFor(mood, poses);
            cairo_save(cr);
            // Pose applied about the letter's centre on its baseline, so turning and squashing
            // pivot there; move_to(-w/2, 0) puts the glyph back at its left edge.
            cairo_translate(cr, x + w / 2 + p.dx, kLineBaselines[line] + p.dy);
            cairo_rotate(cr, p.rot);
            cairo_scale(cr, p.sx, p.sy);
            cairo_move_to(cr, -w / 2, 0);
            // The font is set for each letter because cairo_restore undoes it; the path from
            // cairo_text_path is not saved state and keeps growing across letters.
            cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
            cairo_set_font_size(cr, kLetterSize);
            cairo_text_path(cr, g);
            cairo_restore(cr);
            x += w + 2;
        }
    }
}

// Drops hanging from the bottoms of the letters, only where a letter has ink to drip from.
void dripsPath(cairo_t *cr) {
    Rng rng(55);
    lettersPath(cr, MOOD_DRIPPING);
    struct Drip {
        double x, top, len, r;
    };
    Drip drips[24];
    int count = 0;
    for (int line = 0; line < 2; ++line) {
        const double top = kLineBaselines[line] - 5;
        for (double x = kVariantBox.x + 20; x < kVariantBox.x + kVariantBox.w - 20 && count < 24;
             x += rng.range(14, 30)) {
            if (!cairo_in_fill(cr, x - 4, top + 2) || !cairo_in_fill(cr, x + 4, top + 2))
                continue;
            drips[count++] = {x, top, rng.range(6, line == 0 ? 15 : 10), rng.range(2.6, 3.8)};
        }
    }
    cairo_new_path(cr);
    for (int i = 0; i < count; ++i) {
        const Drip &d = drips[i];
        cairo_new_sub_path(cr);
        cairo_move_to(cr, d.x - d.r, d.top);
        cairo_line_to(cr, d.x - d.r * 0.6, d.top + d.len);
        // The arc passes through the bottom from left to right, a round bulb of radius r whose
        // lowest point is 1.4r below the stem's end.
        cairo_arc_negative(cr, d.x, d.top + d.len + d.r * 0.4, d.r, M_PI, 0);
        cairo_line_to(cr, d.x + d.r, d.top);
        cairo_close_path(cr);
    }
}

// top and bottom are each word's gradient colours, rim the wide light stroke, outline the narrower
// dark stroke over it.
struct LetterColours {
    unsigned top, bottom, rim, outline;
};

LetterColours coloursFor(Mood mood) {
    if (mood == MOOD_DIMMED)
        return {0x9A7A68, 0x6A3A30, 0x8A7E70, 0x1E0A04};
    if (mood == MOOD_DRIPPING)
        return {0xFFC070, 0xC8402A, 0xFFF4D6, 0x3A1406};
    return {0xFFD27A, 0xE0572A, 0xFFF4D6, 0x3A1406};
}

// The clip keeps cracks on the letter faces. Five cracks start at a random x, at y 372 (into OVER)
// or 300 (into GAME) by turns, take 7 steps of 5 to 10 down and up to 9 sideways, and are stroked
// light and wide, then dark and thin.
void drawCracks(cairo_t *cr) {
    Rng rng(13);
    cairo_save(cr);
    lettersPath(cr, MOOD_CRACKED);
    cairo_clip(cr);
    for (int c = 0; c < 5; ++c) {
        double x = rng.range(kVariantBox.x + 60, kVariantBox.x + kVariantBox.w - 60);
        double y = c % 2 ? 300 : 372;
        cairo_move_to(cr, x, y);
        for (int s = 0; s < 7; ++s) {
            x += rng.range(-9, 9);
            y += rng.range(5, 10);
            cairo_line_to(cr, x, y);
        }
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
        cairo_set_source_rgba(cr, 1, 0.95, 0.8, 0.7);
        cairo_set_line_width(cr, 3.2);
        cairo_stroke_preserve(cr);
        forge::setColour(cr, 0x2A0E04);
        cairo_set_line_width(cr, 1.7);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// Three short curves each side, bowing outwards by 8, at x 400 ± 142, 148 and 154, stacked 34
// apart from y 318.
void drawShakeLines(cairo_t *cr) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 3; ++i) {
            const double x = 400 + side * (142 + i * 6), y = 318 + i * 34;
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + side * 8, y + 6, x + side * 8, y + 14, x, y + 20);
            cairo_set_source_rgba(cr, 1, 0.96, 0.85, 0.85);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
}

void drawDustPuffs(cairo_t *cr) {
    const double puffs[][3] = {{262, 430, 7}, {276, 426, 5}, {540, 430, 7}, {526, 427, 5}, {250, 432, 4}, {552, 432, 4}};
    for (const auto &p : puffs) {
        cairo_arc(cr, p[0], p[1], p[2], 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0.95, 0.88, 0.75, 0.85);
        cairo_fill(cr);
    }
}

// Each layer rebuilds the path because stroking or filling clears it: shadow at (4, 6), 14-wide
// rim, 8-wide outline leaving 3 pixels of rim outside, gradient fill, bevel, then the mood's extra
// on top.
void drawGameOverLettering(cairo_t *cr, Mood mood) {
    const LetterColours col = coloursFor(mood);
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_save(cr);
    cairo_translate(cr, 4, 6);
    lettersPath(cr, mood);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
    cairo_set_line_width(cr, 12);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    // For dripping a second pass gives the drips the same rim, outline and fill as the letters.
    const int parts = mood == MOOD_DRIPPING ? 2 : 1;
    for (int part = 0; part < parts; ++part) {
        part ? dripsPath(cr) : lettersPath(cr, mood);
        forge::setColour(cr, col.rim);
        cairo_set_line_width(cr, 14);
        cairo_stroke(cr);
    }
    for (int part = 0; part < parts; ++part) {
        part ? dripsPath(cr) : lettersPath(cr, mood);
        forge::setColour(cr, col.outline);
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
    }
    // One gradient from y 300 to 430 with two stops per word, so each word shades top to bottom on
    // its own: GAME's stops fall at (353 − 50 − 300) / 130 ≈ 0.02 and (353 + 14 − 300) / 130 ≈
    // 0.52.
    cairo_pattern_t *p = cairo_pattern_create_linear(0, 300, 0, 430);
    for (int line = 0; line < 2; ++line) {
        const double t0 = (kLineBaselines[line] - 50 - 300) / 130.0, t1 = (kLineBaselines[line] + 14 - 300) / 130.0;
        cairo_pattern_add_color_stop_rgb(p, t0, ((col.top >> 16) & 255) / 255.0, ((col.top >> 8) & 255) / 255.0,
                                         (col.top & 255) / 255.0);
        cairo_pattern_add_color_stop_rgb(p, t1, ((col.bottom >> 16) & 255) / 255.0,
                                         ((col.bottom >> 8) & 255) / 255.0, (col.bottom & 255) / 255.0);
    }
    for (int part = 0; part < parts; ++part) {
        part ? dripsPath(cr) : lettersPath(cr, mood);
        cairo_set_source(cr, p);
        cairo_fill(cr);
    }
    cairo_pattern_destroy(p);
    // a glossy bevel along the upper left of each letter
    cairo_save(cr);
    // Only the part of the shifted outline inside the unshifted letters shows, a band along each
    // letter's upper and left edges.
    lettersPath(cr, mood);
    cairo_clip(cr);
    cairo_translate(cr, 2.5, 3);
    lettersPath(cr, mood);
    cairo_set_source_rgba(cr, 1, 1, 0.9, mood == MOOD_DIMMED ? 0.15 : 0.5);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_restore(cr);
    if (mood == MOOD_CRACKED)
        drawCracks(cr);
    else if (mood == MOOD_SHAKING)
        drawShakeLines(cr);
    else if (mood == MOOD_SQUASHED)
        drawDustPuffs(cr);
}

// Rain goes before the clouds so the grey cloud covers the tops of the streaks.
void drawBackdrop(cairo_t *cr) {
    Rng rng(666);
    drawSky(cr, kWidth, 300, kGloomSky);
    drawSun(cr, 640, 296, 40, 0xE07A5A, 0x9A5A7A);
    drawSea(cr, kWidth, 300, 440, 0x2A4A7A, 0x14284A, rng);
    drawBeach(cr, kWidth, kHeight, 440, 0xB8A080, 0x8A7260, rng);
    // rain from a grumpy cloud over the left monkey
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 40; ++i) {
        const double x = rng.range(60, 250), y = rng.range(120, 520);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x - 3, y + 12);
        cairo_set_source_rgba(cr, 0.75, 0.85, 1, 0.55);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    drawCloud(cr, 120, 110, 1.1, 0x6E6A86, 0.95);
    drawCloud(cr, 620, 90, 0.9, 0x5E5A78, 0.9);
    drawPalm(cr, 745, 595, 330, -40, 1.0, rng);
}

void drawWreckage(cairo_t *cr) {
    Rng rng(31);
    drawCrate(cr, 560, 520, 50, 0.35);
    drawCrate(cr, 640, 540, 44, -0.2);
    drawCoconut(cr, 330, 560, 10);
    // broken planks in the sand
    const double planks[][4] = {{280, 520, 0.5, 70}, {430, 545, -0.3, 60}, {470, 500, 0.15, 50}};
    // Each row is x, y, angle in radians and length; the notched plank is filled and grained, then
    // outlined as a plain length × 12 rectangle under the same translate and rotate.
    for (const auto &p : planks) {
        cairo_save(cr);
        cairo_translate(cr, p[0], p[1]);
        cairo_rotate(cr, p[2]);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, p[3], 0);
        cairo_line_to(cr, p[3] - 6, 6);
        cairo_line_to(cr, p[3] + 2, 12);
        cairo_line_to(cr, 0, 12);
        cairo_close_path(cr);
        forge::setColour(cr, 0xC8452D);
        cairo_fill_preserve(cr);
        grainInPath(cr, {0, 0, p[3] + 2, 12}, rng, 4, 0.3);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_translate(cr, p[0], p[1]);
        cairo_rotate(cr, p[2]);
        cairo_rectangle(cr, 0, 0, p[3], 12);
        forge::setColour(cr, 0x5A2E0E);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    drawMonkey(cr, 150, 560, 1.2, POSE_SULK, MOOD_SAD, 1);
    drawMonkey(cr, 660, 585, 1.0, POSE_SULK, MOOD_SAD, -1);
    // Below kVariantBox, so it shows only in gameover.bmp, not in the cropped variants.
    forge::drawLettering(cr, "click to carry on", 400, 580, 15, 0xE8DCCB, 0x2A1606, 1.5, forge::ALIGN_CENTRE);
}

// Backdrop and wreckage use fixed seeds, so only the lettering differs between moods.
void drawScreen(cairo_t *cr, Mood mood) {
    drawBackdrop(cr);
    drawWreckage(cr);
    drawGameOverLettering(cr, mood);
}

} // namespace

// Only MOOD_STILL is also saved whole; every mood is cropped to kVariantBox. Later writes still
// run after a failure, and the result is false if any failed.
bool forgeGameOver(const std::string &gameDir) {
    bool ok = true;
    for (int mood = 0; mood < MOOD_COUNT; ++mood) {
        forge::Canvas c = forge::canvasCreate(kWidth, kHeight);
        drawScreen(c.cr, Mood(mood));
        if (mood == MOOD_STILL)
            ok = forge::writeBmp(c, outPath(gameDir, "data/go/gameover.bmp"), forge::BMP_OPAQUE) && ok;
        char name[32];
        std::snprintf(name, sizeof name, "data/go/go%d.bmp", mood + 1);
        ok = writeCrop(c, int(kVariantBox.x), int(kVariantBox.y), int(kVariantBox.w), int(kVariantBox.h),
                       outPath(gameDir, name)) &&
             ok;
        forge::canvasFree(c);
    }
    return ok;
}

} // namespace screens
