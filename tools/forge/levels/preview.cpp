// level_preview <levelsfolder> <out.png>: draws every level of the folder on one
// sheet (bricks in their design colours, bonus kinds written on them) for review.
#include "tools/forge/common/BrickDesigns.h"
#include "tools/levelkit/LevelRules.h"
#include "tools/forge/levels/LevelSet.h"

#include <cairo.h>
#include <iostream>

namespace {

// Four cells per row, each 320 x 220 pixels. The field is drawn at half size so that one level
// fits in a cell.
constexpr int kColumns = 4;
constexpr double kScale = 0.5;
constexpr int kCellW = 320, kCellH = 220;

// Unpacks 0xRRGGBB into cairo's 0 to 1 channels. For example, 0xFF8000 gives (1.0, about 0.502,
// 0.0).
void setColour(cairo_t *cr, unsigned rgb) {
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

// The translate makes every brick coordinate relative to the cell's corner. The restore at the end
// undoes it before the next cell is drawn.
void drawLevel(cairo_t *cr, const forge::LevelPlan &plan, double ox, double oy) {
    cairo_save(cr);
    cairo_translate(cr, ox, oy);
    cairo_set_source_rgb(cr, 0.75, 0.9, 1.0);
    // The field's width runs from kFieldLeft to kFieldRight, and its height is 420, both halved by
    // kScale.
    cairo_rectangle(cr, 0, 0, (forge::kFieldRight - forge::kFieldLeft) * kScale, 420 * kScale);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.3, 0.2, 0.1);
    cairo_move_to(cr, 0, 420 * kScale - 4);
    // std::to_string prints six decimals, so substr keeps a short prefix. A gravity of 0.35
    // becomes "0.350000" and then "0.350".
    cairo_show_text(cr, (plan.source + "  g " + std::to_string(plan.gravity).substr(0, 5) + "  max " +
                         std::to_string(plan.maxSpeed).substr(0, 4) + "  +" +
                         std::to_string(plan.increment).substr(0, 4) + "  " + plan.island)
                            .c_str());
    for (const forge::PlacedBrick &b : plan.bricks) {
        const forge::BrickDesign &d = forge::kBrickDesigns[b.design];
        // x is shifted so the left wall lands at the cell's edge. The top of the field is already
        // at 0.
        const double x = (b.left - forge::kFieldLeft) * kScale, y = b.top * kScale;
        setColour(cr, d.colour);
        // The half-pixel inset and the smaller size keep each outline inside its brick, so
        // neighbouring bricks stay apart.
        cairo_rectangle(cr, x + 0.5, y + 0.5, d.w * kScale - 1, d.h * kScale - 1);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        cairo_set_line_width(cr, d.look == forge::LOOK_STONE || d.look == forge::LOOK_METAL ? 1.5 : 0.5);
        cairo_stroke(cr);
        // A negative bonus means the brick holds none. Otherwise its number is written in white at
        // the brick's lower left.
        if (b.bonus >= 0) {
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_move_to(cr, x + 2, y + d.h * kScale - 2);
            cairo_show_text(cr, std::to_string(b.bonus).c_str());
        }
    }
    cairo_restore(cr);
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::cerr << "usage: level_preview <levelsfolder> <out.png>\n";
        return 2;
    }
    const std::vector<std::string> files = forge::levelSources(argv[1]);
    // Rounds up to whole rows. For example, 9 files give (9 + 3) / 4 = 3 rows.
    const int rows = (static_cast<int>(files.size()) + kColumns - 1) / kColumns;
    cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kColumns * kCellW, rows * kCellH);
    cairo_t *cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_font_size(cr, 9);
    // A file that fails to load leaves its cell blank and logs the error. Positions come from the
    // index i, so the other levels keep their places.
    for (size_t i = 0; i < files.size(); ++i) {
        forge::LevelPlan plan;
        std::string error;
        if (!forge::loadLevelFile(files[i], plan, error)) {
            std::cerr << error << "\n";
            continue;
        }
        // A cell's column is i % 4 and its row is i / 4, plus a small margin of 6 and 4 pixels.
        drawLevel(cr, plan, (i % kColumns) * kCellW + 6, (i / kColumns) * kCellH + 4);
    }
    cairo_destroy(cr);
    // The process exits with 1 when the PNG cannot be written. Files that failed to load do not
    // change the exit code.
    const bool ok = cairo_surface_write_to_png(s, argv[2]) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok ? 0 : 1;
}
