// The editor's sheet: every glyph of the font in DejaVu Sans Mono, centred in its cell on
// the paper colour, once per ink; then the marks' bars and the grid dot as flat colours.
#include "tools/forge/editor/EditorSheetPicture.h"
#include "tools/editor/EditorSheet.h"
#include "tools/forge/common/Paint.h"

namespace editorforge {

namespace {

using namespace EditorSheet;

constexpr double kFontSize = 11.5;
constexpr double kBaseline = 10;   // below the cell's top

void fillRect(cairo_t *cr, const Rect &r, unsigned colour) {
    forge::setColour(cr, colour);
    cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
    cairo_fill(cr);
}

void drawGlyph(cairo_t *cr, TextColour colour, char ch) {
    const Rect cell = Glyph(colour, ch);
    const char text[2] = {ch, 0};
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text, &ext);
    cairo_save(cr);
    cairo_rectangle(cr, cell.left, cell.top, kGlyphW, kGlyphH);
    cairo_clip(cr);
    forge::setColour(cr, kInk[colour]);
    cairo_move_to(cr, cell.left + (kGlyphW - ext.x_advance) / 2, cell.top + kBaseline);
    cairo_show_text(cr, text);
    cairo_restore(cr);
}

void drawFont(cairo_t *cr) {
    fillRect(cr, {0, 0, kGlyphsPerRow * kGlyphW, TEXT_COLOURS * kFontRows * kGlyphH}, kPaper);
    cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, kFontSize);
    for (int c = 0; c < TEXT_COLOURS; ++c)
        for (char ch = kFirstChar; ch <= kLastChar; ++ch)
            drawGlyph(cr, static_cast<TextColour>(c), ch);
}

void drawMarks(cairo_t *cr) {
    for (int m = 0; m < MARK_COUNT; ++m) {
        fillRect(cr, HorizontalBar(static_cast<Mark>(m)), kMarkColour[m]);
        fillRect(cr, VerticalBar(static_cast<Mark>(m)), kMarkColour[m]);
    }
    fillRect(cr, kDot, kDotColour);
    fillRect(cr, kPaperTile, kPaper);
}

} // namespace

bool forgeEditorSheet(const std::string &gameFolder) {
    forge::Canvas c = forge::canvasCreate(kWidth, kHeight);
    cairo_set_antialias(c.cr, CAIRO_ANTIALIAS_GRAY);
    drawFont(c.cr);
    drawMarks(c.cr);
    const bool ok = forge::writeBmp(c, gameFolder + "/" + kForgedFile, forge::BMP_OPAQUE, kPaper);
    forge::canvasFree(c);
    return ok;
}

} // namespace editorforge
