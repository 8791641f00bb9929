// Cutting the editor's sheet: glyph cells for text, bar pieces for frames. Every blit
// is 1:1, like all of the game's drawing.
#include "tools/editor/EditorText.h"

#include <algorithm>

#include "engine/KGraphic.h"
#include "shell/glue/Pointer.h"
#include "shell/glue/Surfaces.h"
#include "shell/glue/Vuz.h"

using namespace EditorSheet;

// Owned by this file. It is loaded once and released by EditorText_Free; while it is null, every
// Cut draws nothing.
static KGraphic *sheet = nullptr;

// Repeated calls do not reload a sheet that is already loaded.
bool EditorText_Load() {
    if (!sheet)
        sheet = CreateSurfaceFromFile(Vuz_MakeFilePath(kFile));
    return sheet != nullptr;
}

void EditorText_Free() {
    // Reset to null so a later Load reads the file again and a second Free deletes nothing.
    delete sheet;
    sheet = nullptr;
}

static void Cut(const EditorSheet::Rect &r, int x, int y) {
    if (sheet)
        BlitSurface(sheet, r.left, r.top, r.right, r.bottom, x, y);
}

// Each character moves one fixed cell to the right, with no wrapping or newline handling. The
// returned x lets calls be chained on one line.
int EditorText_Draw(const std::string &text, int x, int y, TextColour colour) {
    for (char ch : text) {
        Cut(Glyph(colour, ch), x, y);
        x += kGlyphW;
    }
    return x;
}

// "abc" fitted to 5 cells gives "abc" plus two spaces; longer text is cut at `cells`.
std::string EditorText_Fit(const std::string &text, size_t cells) {
    std::string fitted = text.substr(0, cells);
    fitted.resize(cells, ' ');
    return fitted;
}

int EditorText_Width(const std::string &text) { return static_cast<int>(text.size()) * kGlyphW; }

// A horizontal or vertical run of a bar, cut into pieces no longer than the bar.
static void Run(const EditorSheet::Rect &bar, bool across, int x, int y, int length) {
    // Each piece is as long as the bar, with a shorter final piece. A 200-pixel run from an
    // 80-pixel bar is cut as 80, 80 and 40.
    const int piece = across ? bar.right - bar.left : bar.bottom - bar.top;
    for (int done = 0; done < length; done += piece) {
        const int n = std::min(piece, length - done);
        if (across)
            Cut({bar.left, bar.top, bar.left + n, bar.bottom}, x + done, y);
        else
            Cut({bar.left, bar.top, bar.right, bar.top + n}, x, y + done);
    }
}

// Rectangles with no room for two bar thicknesses are skipped. The top and bottom bars span the
// full width, and the sides fill only the space between them, so no corner is drawn twice.
void EditorText_Frame(int left, int top, int right, int bottom, Mark mark) {
    const int w = right - left, h = bottom - top;
    if (w < 2 * kBarThick || h < 2 * kBarThick)
        return;
    Run(HorizontalBar(mark), true, left, top, w);
    Run(HorizontalBar(mark), true, left, bottom - kBarThick, w);
    Run(VerticalBar(mark), false, left, top + kBarThick, h - 2 * kBarThick);
    Run(VerticalBar(mark), false, right - kBarThick, top + kBarThick, h - 2 * kBarThick);
}

void EditorText_Dot(int x, int y) { Cut(kDot, x, y); }

// The paper piece is tiled, and the last column and row are cut short so nothing spills past right
// or bottom.
void EditorText_Box(int left, int top, int right, int bottom) {
    const int w = kPaperTile.right - kPaperTile.left, h = kPaperTile.bottom - kPaperTile.top;
    for (int y = top; y < bottom; y += h)
        for (int x = left; x < right; x += w)
            Cut({kPaperTile.left, kPaperTile.top, kPaperTile.left + std::min(w, right - x),
                 kPaperTile.top + std::min(h, bottom - y)},
                x, y);
}
