// The palette is laid out once from the palette order: each class under its label, its
// designs at their real size, left to right, in rows as wide as the panel.
#include "tools/editor/EditorPanel.h"
#include "tools/editor/EditorFiles.h"
#include "tools/editor/EditorText.h"
#include "tools/forge/common/BrickDesigns.h"
#include "tools/levelkit/BonusKinds.h"
#include "tools/levelkit/LevelWriter.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "engine/KGraphic.h"
#include "level/BrickWall.h"
#include "play/Sprites.h"
#include "shell/glue/Pointer.h"
#include "shell/glue/Screen.h"

using namespace EditorSheet;

// Left edge, width and top of the palette inside the panel, and the spacing left between brick
// pictures and between rows.
static const int kPanelLeft = 5, kPanelWidth = 160, kPanelTop = 4, kGap = 3;
// How many glyph cells fit across the whole screen; the bottom three lines are clipped to this
// with EditorText_Fit.
static const int kLineCells = kScreenWidth / kGlyphW;
// The three bottom text lines stack upward from the screen's last glyph row: status at the bottom,
// settings above it, the file line above that.
static const int kStatusY = kScreenHeight - kGlyphH;
static const int kSettingsY = kStatusY - kGlyphH;
static const int kFileY = kSettingsY - kGlyphH;
static const int kPanelCells = kPanelWidth / kGlyphW;

struct PaletteLayout {
    std::vector<EditorPaletteSlot> slots;
    // Pixel row of each strength class's label, indexed by class.
    int labelY[forge::CLASS_COUNT];
    // First pixel row below the last class's rows and gap; the brush lines start here.
    int bottom;
};

// Lays out one class from `y` on: its label, then its designs in palette order, wrapping to a new
// row when a design would pass the panel's 160 pixels. For example, with designs 48 wide, they go
// at x 0, 51 and 102 (102+48=150 still fits), and the fourth wraps. Leaves `y` below the class's
// tallest last row plus a gap, ready for the next class.
static void PlaceClass(PaletteLayout &layout, int c, int &y) {
    layout.labelY[c] = y;
    y += kGlyphH + kGap;
    int x = 0, rowHeight = 0;
    // Only designs of class `c` are placed here; the others wait for their own class's call.
    for (int d : Editor_PaletteOrder()) {
        if (Editor_ClassOfDesign(d) != c)
            continue;
        const forge::BrickDesign &design = forge::kBrickDesigns[d];
        if (x + design.w > kPanelWidth) {
            y += rowHeight + kGap;
            x = rowHeight = 0;
        }
        layout.slots.push_back({d, {kPanelLeft + x, y, kPanelLeft + x + design.w, y + design.h}});
        x += design.w + kGap;
        rowHeight = std::max(rowHeight, design.h);
    }
    y += rowHeight + kGap;
}

// Built once, on the first call, as a function-local static. The palette never changes while the
// editor runs.
static const PaletteLayout &Layout() {
    static const PaletteLayout layout = [] {
        PaletteLayout l{};
        int y = kPanelTop;
        for (int c = 0; c < forge::CLASS_COUNT; ++c)
            PlaceClass(l, c, y);
        l.bottom = y;
        return l;
    }();
    return layout;
}

const std::vector<EditorPaletteSlot> &EditorPanel_Palette() { return Layout().slots; }

// Half-open test, so a brick's right and bottom edges belong to the gap. Slots do not overlap, so
// the first hit is the only one.
int EditorPanel_DesignAt(int x, int y) {
    for (const EditorPaletteSlot &slot : Layout().slots)
        if (x >= slot.rect.left && x < slot.rect.right && y >= slot.rect.top && y < slot.rect.bottom)
            return slot.design;
    return -1;
}

// Must match the five strings EditorPanel_BrushLines returns, or the panel's reported bottom is
// wrong.
static const int kBrushLines = 5;
// Palette, then five text lines, then one capsule's height, which DrawBrush draws after the bonus
// line.
int EditorPanel_Bottom() { return Layout().bottom + kBrushLines * kGlyphH + SpriteRects::kCapsuleH; }

// "name 3" when the class holds one strength, "name 3-5" for a range; snprintf cuts anything past
// the 40-byte buffer.
static std::string ClassLabel(int c) {
    const forge::StrengthClass &k = forge::kStrengthClasses[c];
    char text[40];
    if (k.lowest == k.highest)
        std::snprintf(text, sizeof text, "%s %d", k.name, k.lowest);
    else
        std::snprintf(text, sizeof text, "%s %d-%d", k.name, k.lowest, k.highest);
    return text;
}

// Right edge of the panel's backing box, a little past the palette's own right edge of 165.
static const int kPanelPaperRight = 170;

static void DrawPalette(const EditorState &s) {
    const PaletteLayout &l = Layout();
    EditorText_Box(0, 0, kPanelPaperRight, EditorPanel_Bottom());
    for (int c = 0; c < forge::CLASS_COUNT; ++c)
        EditorText_Draw(EditorText_Fit(ClassLabel(c), kPanelCells), kPanelLeft, l.labelY[c],
                        c == Editor_ClassOfDesign(s.brush.design) ? TEXT_BRIGHT : TEXT_PLAIN);
    for (const EditorPaletteSlot &slot : l.slots) {
        const forge::BrickDesign &d = forge::kBrickDesigns[slot.design];
        // Bricks are copied from the brick sheet at the design's own source rectangle. Nothing is
        // drawn while that sheet is not loaded.
        if (surf_Bricks[0])
            BlitTransparentSurface(surf_Bricks[0], d.x, d.y, d.x + d.w, d.y + d.h, slot.rect.left, slot.rect.top);
        if (slot.design == s.brush.design)
            EditorText_Frame(slot.rect.left, slot.rect.top, slot.rect.right, slot.rect.bottom, MARK_SELECTED);
    }
}

// Draws nothing for a bonus with no kind (none, mixed or unknown) or while the sprite sheet is not
// loaded.
static void DrawCapsule(int bonus, int x, int y) {
    const forge::BonusKind *kind = forge::bonusByKind(bonus);
    const SpriteRects::Capsule *c = kind ? kind->capsule() : nullptr;
    if (c && surf_SpriteCollection)
        BlitTransparentSurface(surf_SpriteCollection, c->x, c->y, c->x + SpriteRects::kCapsuleW,
                               c->y + SpriteRects::kCapsuleH, x, y);
}

// What the bricks under the panel's heading share: their design, strength and bonus, or
// kMixed where they differ.
struct Shared {
    int design, strength, bonus;
};
// Sentinel for "differs", the smallest int. EditorPanel_BonusName and EditorPanel_StrengthText
// turn it into "mixed".
static const int kMixed = std::numeric_limits<int>::min();

// Needs a non-empty selection, since it starts from its front; Shown calls it only then. Once a
// field turns kMixed it stays so. For example, strengths 3, 3, 5 give 3, then 3, then kMixed.
static Shared SharedBySelection(const EditorState &s) {
    const forge::PlacedBrick &first = s.doc.plan.bricks[s.doc.selection.front()];
    Shared shared{first.design, first.strength, first.bonus};
    for (int i : s.doc.selection) {
        const forge::PlacedBrick &b = s.doc.plan.bricks[i];
        shared.design = b.design == shared.design ? shared.design : kMixed;
        shared.strength = b.strength == shared.strength ? shared.strength : kMixed;
        shared.bonus = b.bonus == shared.bonus ? shared.bonus : kMixed;
    }
    return shared;
}

std::string EditorPanel_BonusName(int bonus) {
    const forge::BonusKind *kind = forge::bonusByKind(bonus);
    if (kind)
        return kind->title;
    // A kind the bonus table does not know is shown by its number.
    return bonus == forge::kNoBonus ? "none" : bonus == kMixed ? "mixed" : "kind " + std::to_string(bonus);
}

std::string EditorPanel_StrengthText(int strength) {
    if (strength == kMixed)
        return "mixed";
    const int c = forge::strengthClassOf(strength);
    // The class name is added, after two spaces, only when strengthClassOf gives a class in range;
    // otherwise just the number.
    return std::to_string(strength) + (c < forge::CLASS_COUNT ? std::string("  ") + forge::kStrengthClasses[c].name : "");
}

// The selection's bricks when there are any, else the brush's brick to come.
static Shared Shown(const EditorState &s) {
    return s.doc.selection.empty() ? Shared{s.brush.design, Editor_BrushStrength(s.brush), s.brush.bonus}
                                   : SharedBySelection(s);
}

std::vector<std::string> EditorPanel_BrushLines(const EditorState &s) {
    const size_t n = s.doc.selection.size();
    const Shared shown = Shown(s);
    // Five lines: the heading, design, strength, bonus and help. DrawBrush draws the first two
    // bright.
    return {n == 0 ? "brush" : n == 1 ? "1 brick selected" : std::to_string(n) + " bricks selected",
            shown.design == kMixed ? "mixed designs" : forge::kBrickDesigns[shown.design].name,
            "strength " + EditorPanel_StrengthText(shown.strength), "bonus: " + EditorPanel_BonusName(shown.bonus),
            "F1: help"};
}

static void DrawBrush(const EditorState &s) {
    int y = Layout().bottom;
    const std::vector<std::string> lines = EditorPanel_BrushLines(s);
    for (size_t i = 0; i < lines.size(); ++i) {
        EditorText_Draw(EditorText_Fit(lines[i], kPanelCells), kPanelLeft, y, i <= 1 ? TEXT_BRIGHT : TEXT_PLAIN);
        y += kGlyphH;
        // Index 3 is the bonus line, so the capsule sits between it and "F1: help".
        if (i == 3) {   // the capsule under the bonus's name
            DrawCapsule(Shown(s).bonus, kPanelLeft, y);
            y += SpriteRects::kCapsuleH;
        }
    }
}

// The settings, each in the alert colour when a problem is about it.
static void DrawSettings(const EditorState &s) {
    const forge::LevelPlan &p = s.doc.plan;
    // Each name is the key Editor_ProblemOfSetting looks up among the checks' problems.
    const struct {
        const char *name;
        std::string text;
    } settings[] = {
        {"island", "island " + p.island}, {"music", "tune " + p.music},
        {"gravity", "gravity " + forge::numberText(p.gravity)}, {"maxspeed", "top speed " + forge::numberText(p.maxSpeed)},
        {"increment", "increment " + forge::numberText(p.increment)},
    };
    int x = 0;
    // EditorText_Draw returns the x just past its text, so the settings run on along one line.
    for (const auto &setting : settings)
        x = EditorText_Draw(setting.text + "  ", x, kSettingsY,
                            Editor_ProblemOfSetting(s.checks, setting.name) >= 0 ? TEXT_ALERT : TEXT_PLAIN);
    const std::string rest = std::to_string(p.bricks.size()) + " bricks  snap " + (s.ui.snap ? "on" : "off");
    // The brick count and snap state get only the cells left after the settings.
    EditorText_Draw(EditorText_Fit(rest, kLineCells - x / kGlyphW), x, kSettingsY);
}

static void DrawFileLine(const EditorState &s) {
    const std::string file = (s.doc.path.empty() ? std::string("(new level, not saved)") : s.doc.path) +
                             (Editor_IsModified(s.doc) ? " *" : "");
    const std::string prove = Editor_ProveText(s.prove);
    const int x = EditorText_Draw(file + "   ", 0, kFileY, TEXT_BRIGHT);
    // Colour by the prove run's state: finished bright, running plain, and every other state in
    // the alert colour.
    EditorText_Draw(EditorText_Fit(prove, kLineCells - x / kGlyphW), x, kFileY,
                    s.prove.state == PROVE_FINISHED ? TEXT_BRIGHT : s.prove.state == PROVE_RUNNING ? TEXT_PLAIN
                                                                                                    : TEXT_ALERT);
}

std::string EditorPanel_StatusText(const EditorState &s) {
    // A command's message wins until the frame count reaches messageUntil.
    if (!s.ui.message.empty() && s.ui.frame < s.ui.messageUntil)
        return s.ui.message;
    const EditorPointer &p = s.ui.pointer;
    // Problem lookup falls back in order: the brick under the pointer, then the problem stepped
    // to, then the first problem. The bounds check below also catches a problemShown beyond the
    // current list.
    int problem = Editor_ProblemOfBrick(s.checks, Editor_BrickAt(s.doc.plan, p.x, p.y));
    if (problem < 0)
        problem = s.ui.problemShown;
    if (problem < 0 && !s.checks.problems.empty())
        problem = 0;
    if (problem >= 0 && problem < static_cast<int>(s.checks.problems.size()))
        return Editor_ProblemLine(s.checks, problem);
    return "the level is sound: every check of the level compiler passes";
}

void EditorPanel_Draw(const EditorState &s) {
    DrawPalette(s);
    DrawBrush(s);
    DrawFileLine(s);
    DrawSettings(s);
    // The status is plain while a message shows or the level is sound; a problem line is drawn in
    // the alert colour.
    const bool sound = Editor_LevelIsSound(s.checks);
    const std::string status = EditorPanel_StatusText(s);
    const bool saying = !s.ui.message.empty() && s.ui.frame < s.ui.messageUntil;
    EditorText_Draw(EditorText_Fit(status, kLineCells), 0, kStatusY, saying || sound ? TEXT_PLAIN : TEXT_ALERT);
}
