// The editor's sheet as forged: the size of its layout, ink in every glyph but the space
// and in no cell beyond, flat marks, dot and paper in their colours, no colour-key pixel,
// and the same bytes from every run of the forge.
#include "tests/forge_screens/Picture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ToolRun.h"
#include "tools/editor/EditorSheet.h"

#include <gtest/gtest.h>

using namespace EditorSheet;
using screentest::Picture;

namespace {

// Loaded once, on the first call, from the forged file in the game folder, and shared by every
// test below; a failed load is caught by each test's ok() check.
const Picture &sheet() {
    static const Picture picture = screentest::loadPicture(screentest::gameFile(kForgedFile));
    return picture;
}

// Counts the pixels of the half-open rectangle (right and bottom excluded) whose packed colour
// differs from the given one; an empty rectangle gives 0, so a result of 0 means the whole
// rectangle is flat in that colour.
int pixelsNot(const Picture &p, const Rect &r, uint32_t colour) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            n += p.at(x, y).packed() != colour;
    return n;
}

// The pixel of the cell furthest from the paper: the glyph's ink at its fullest.
uint32_t strongestInk(const Picture &p, const Rect &r) {
    // Starting from the paper means a cell with no ink returns kPaper itself; the strict
    // comparison keeps the first pixel found when two are equally far.
    uint32_t best = kPaper;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (screentest::channelDistance(p.at(x, y).packed(), kPaper) > screentest::channelDistance(best, kPaper))
                best = p.at(x, y).packed();
    return best;
}

} // namespace

TEST(EditorSheet, EveryGlyphIsInkedInItsColourOnThePaper) {
    ASSERT_TRUE(sheet().ok());
    ASSERT_EQ(sheet().width, kWidth);
    ASSERT_EQ(sheet().height, kHeight);
    for (int c = 0; c < TEXT_COLOURS; ++c)
        for (char ch = kFirstChar; ch <= kLastChar; ++ch) {
            SCOPED_TRACE(std::string("colour ") + char('0' + c) + " '" + ch + "'");
            const Rect cell = Glyph(static_cast<TextColour>(c), ch);
            const int inked = pixelsNot(sheet(), cell, kPaper);
            if (ch == ' ') {
                EXPECT_EQ(inked, 0);
                continue;
            }
            // The small punctuation marks draw only a few pixels, so they need 2 inked pixels
            // where every other glyph needs 6.
            EXPECT_GE(inked, ch == '.' || ch == '\'' || ch == ',' || ch == '`' ? 2 : 6);
            const uint32_t ink = strongestInk(sheet(), cell);
            for (int other = 0; other < TEXT_COLOURS; ++other) {
                if (other == c)
                    continue;
                // The strongest ink must be strictly nearer its own text colour than every other
                // colour, so two colours swapped or blended into one another would fail here.
                EXPECT_LT(screentest::channelDistance(ink, kInk[c]), screentest::channelDistance(ink, kInk[other]))
                    << "the ink is nearer its own colour than colour " << other;
            }
        }
    // The band from the bottom of the last colour's font rows down to where the marks begin must
    // be untouched paper, which catches a glyph drawn past its cell.
    const Rect pastTheFont = {0, TEXT_COLOURS * kFontRows * kGlyphH, kWidth, kMarksTop};
    EXPECT_EQ(pixelsNot(sheet(), pastTheFont, kPaper), 0);
    // A character outside the font is drawn from the cell of '?', so both give the same left edge.
    EXPECT_EQ(Glyph(TEXT_PLAIN, '\n').left, Glyph(TEXT_PLAIN, '?').left) << "outside the font: '?'";
}

TEST(EditorSheet, MarksDotAndPaperAreFlatAndNothingIsTheColourKey) {
    ASSERT_TRUE(sheet().ok());
    for (int m = 0; m < MARK_COUNT; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(pixelsNot(sheet(), HorizontalBar(static_cast<Mark>(m)), kMarkColour[m]), 0);
        EXPECT_EQ(pixelsNot(sheet(), VerticalBar(static_cast<Mark>(m)), kMarkColour[m]), 0);
    }
    EXPECT_EQ(pixelsNot(sheet(), kDot, kDotColour), 0);
    EXPECT_EQ(pixelsNot(sheet(), kPaperTile, kPaper), 0);
    // Every pixel of the whole sheet must differ from the colour key; the count then equals width
    // times height.
    EXPECT_EQ(pixelsNot(sheet(), {0, 0, kWidth, kHeight}, screentest::kKeyColour), kWidth * kHeight);
}

TEST(EditorSheet, EveryRunOfTheForgeWritesTheSameBytes) {
    testsupport::TempFolder a, b;
    // Two runs into separate empty folders must each succeed, and their bytes must match each
    // other and the file the game ships.
    ASSERT_EQ(testsupport::runTool(FORGE_EDITOR_TOOL, {a.path()}), 0);
    ASSERT_EQ(testsupport::runTool(FORGE_EDITOR_TOOL, {b.path()}), 0);
    const std::vector<uint8_t> first = testsupport::readFileBytes(a.file(kForgedFile));
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, testsupport::readFileBytes(b.file(kForgedFile)));
    EXPECT_EQ(first, testsupport::readFileBytes(screentest::gameFile(kForgedFile)));
    // Run with no folder argument, the forge must exit with a nonzero status.
    EXPECT_NE(testsupport::runTool(FORGE_EDITOR_TOOL), 0) << "no game folder given";
}
