// The editor's picture sheet, data/editor/sheet.bmp: a small fixed-pitch font in three
// colours for the palette, the status line and the help, the marks drawn over a level
// (brick frames in four colours, the grid's dots) and a piece of plain paper for boxes. The data forge draws the sheet
// to this layout and the editor cuts from it, so the two always agree.
// Needs: nothing.
#pragma once

namespace EditorSheet {

constexpr const char *kFile = "data\\editor\\sheet.bmp";   // as the game names its files
constexpr const char *kForgedFile = "data/editor/sheet.bmp";
constexpr int kWidth = 256, kHeight = 160;

struct Rect {
    int left, top, right, bottom;
};

// The font: printable ASCII from ' ' to '~', 32 glyphs a row, each cell opaque on the
// paper colour; one block of rows per colour, one under the other.
constexpr int kGlyphW = 7, kGlyphH = 13;
constexpr int kGlyphsPerRow = 32;
constexpr char kFirstChar = ' ', kLastChar = '~';
constexpr int kFontRows = (kLastChar - kFirstChar + kGlyphsPerRow) / kGlyphsPerRow;
enum TextColour { TEXT_PLAIN, TEXT_BRIGHT, TEXT_ALERT, TEXT_COLOURS };
constexpr unsigned kPaper = 0x24160A;
constexpr unsigned kInk[TEXT_COLOURS] = {0xF2E4C4, 0xFFD447, 0xFF7F66};

// The cell of a character (anything outside the font is drawn as '?').
constexpr Rect Glyph(TextColour colour, char ch) {
    const int index = (ch < kFirstChar || ch > kLastChar ? '?' : ch) - kFirstChar;
    const int left = (index % kGlyphsPerRow) * kGlyphW;
    const int top = (colour * kFontRows + index / kGlyphsPerRow) * kGlyphH;
    return {left, top, left + kGlyphW, top + kGlyphH};
}

// The marks: for each, a horizontal bar as long as the widest brick and a vertical bar
// as tall as the tallest, kBarThick thick; a frame is cut from them piece by piece.
enum Mark { MARK_SELECTED, MARK_PROBLEM, MARK_HOVER, MARK_BAND, MARK_COUNT };
constexpr unsigned kMarkColour[MARK_COUNT] = {0xFFE040, 0xFF2E1E, 0xFFFFFF, 0x44E4FF};
constexpr int kMarksTop = TEXT_COLOURS * kFontRows * kGlyphH + 3;
constexpr int kBarLong = 80, kBarTall = 40, kBarThick = 2;
constexpr int kVerticalBarsLeft = kBarLong + 4;

constexpr Rect HorizontalBar(Mark m) {
    return {0, kMarksTop + m * kBarThick, kBarLong, kMarksTop + (m + 1) * kBarThick};
}
constexpr Rect VerticalBar(Mark m) {
    return {kVerticalBarsLeft + m * kBarThick, kMarksTop, kVerticalBarsLeft + (m + 1) * kBarThick,
            kMarksTop + kBarTall};
}

// A dot of the 20-pixel grid.
constexpr unsigned kDotColour = 0xFFFFFF;
constexpr Rect kDot = {kVerticalBarsLeft + MARK_COUNT * kBarThick + 4, kMarksTop,
                       kVerticalBarsLeft + MARK_COUNT * kBarThick + 6, kMarksTop + 2};

// A plain piece of the paper, tiled for the editor's boxes.
constexpr Rect kPaperTile = {kDot.right + 6, kMarksTop, kDot.right + 6 + 128, kMarksTop + kBarTall};

static_assert(kGlyphsPerRow * kGlyphW <= kWidth && kMarksTop + kBarTall <= kHeight &&
                  kPaperTile.right <= kWidth, "the sheet holds its parts");

} // namespace EditorSheet
