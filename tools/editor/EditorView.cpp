// The editor's view: the game's frame of the level, then the marks. The wall is stood up
// from the map bytes the level kit writes for the level, read by the game's own map
// reader, so what the editor shows is what the game will load.
#include "tools/editor/EditorView.h"
#include "tools/editor/EditorText.h"
#include "tools/forge/common/BrickDesigns.h"
#include "tools/levelkit/BonusKinds.h"
#include "tools/levelkit/MapWriter.h"

#include "engine/KGraphic.h"
#include "level/BrickWall.h"
#include "level/LevelFile.h"
#include "play/GameLoop.h"
#include "play/Player.h"
#include "play/Scene.h"
#include "play/Sprites.h"
#include "shell/glue/Pointer.h"

using namespace EditorSheet;

bool EditorView_InWall(int x, int y) {
    return x >= forge::kFieldLeft && x < forge::kFieldRight && y >= 0 && y < forge::kWallFloor;
}

bool EditorView_Load() { return MainGame_LoadGraphics() && MainGame_LoadMonkeys() && Level_LoadBricks(0); }

void EditorView_Free() { MainGame_FreeGame(); }

// The level's map, through the game's reader, into the game's wall as a level's start
// leaves it.
static void StandWall(const forge::LevelPlan &plan) {
    const std::vector<uint8_t> bytes = forge::buildMap(plan);
    static LevelData map;
    if (Level_ParseMap(bytes.data(), bytes.size(), &map))
        Level_StandWall(map);
}

static void ShowIsland(const std::string &island) {
    Level_SetLevelData(0, forge::kBricksFileName, island.c_str(), true);
}

void EditorView_Reset(EditorState &s) {
    ShowIsland(s.doc.plan.island);
    StandWall(s.doc.plan);
    Player_ResetPlayer();
    gCurrentLevel = 1;
    MainGame_StartLevel(true);
    s.shownIsland = s.doc.plan.island;
    s.shownRevision = s.doc.revision;
}

void EditorView_Follow(EditorState &s) {
    if (s.shownIsland != s.doc.plan.island) {
        ShowIsland(s.doc.plan.island);
        s.shownIsland = s.doc.plan.island;
    }
    if (s.shownRevision != s.doc.revision) {
        StandWall(s.doc.plan);
        s.shownRevision = s.doc.revision;
    }
}

static void DrawBrick(const forge::PlacedBrick &b) {
    const forge::BrickDesign &d = forge::kBrickDesigns[b.design];
    if (surf_Bricks[0])
        BlitTransparentSurface(surf_Bricks[0], d.x, d.y, d.x + d.w, d.y + d.h, Level_ScreenCoord(b.left),
                               Level_ScreenCoord(b.top));
}

// Bricks the game will not show (past the 200 a map holds, or dropped as impossible)
// are still drawn, so they can be moved back or erased.
static void DrawBricksTheGameDrops(const forge::LevelPlan &plan) {
    for (size_t i = 0; i < plan.bricks.size(); ++i)
        if (i >= MAX_BRICKS || !WallOfBricks[i].present)
            DrawBrick(plan.bricks[i]);
}

static void Frame(const forge::PlacedBrick &b, Mark mark) {
    const EditorRect r = forge::rectOf(b);
    EditorText_Frame(r.left, r.top, r.right, r.bottom, mark);
}

static void DrawGrid() {
    for (int y = Editor_SnapY(0) + forge::kDefaultCell; y < forge::kWallFloor; y += forge::kDefaultCell)
        for (int x = Editor_SnapX(forge::kFieldLeft) + forge::kDefaultCell; x < forge::kFieldRight;
             x += forge::kDefaultCell)
            EditorText_Dot(x - 1, y - 1);
}

// The bonus a brick gives: its capsule's picture, or for a bonus that has none, its word.
static void DrawBonus(const forge::PlacedBrick &b) {
    const forge::BonusKind *kind = forge::bonusByKind(b.bonus);
    if (!kind)
        return;
    const EditorRect r = forge::rectOf(b);
    const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    const SpriteRects::Capsule *c = kind->capsule();
    if (c && surf_SpriteCollection)
        BlitTransparentSurface(surf_SpriteCollection, c->x, c->y, c->x + SpriteRects::kCapsuleW,
                               c->y + SpriteRects::kCapsuleH, cx - SpriteRects::kCapsuleW / 2,
                               cy - SpriteRects::kCapsuleH / 2);
    else if (!c)
        EditorText_Draw(kind->word, cx - EditorText_Width(kind->word) / 2, cy - kGlyphH / 2, TEXT_BRIGHT);
}

static void DrawBrickMarks(const EditorState &s) {
    const forge::LevelPlan &plan = s.doc.plan;
    for (size_t i = 0; i < plan.bricks.size(); ++i)
        DrawBonus(plan.bricks[i]);
    for (size_t i = 0; i < plan.bricks.size(); ++i)
        if (Editor_ProblemOfBrick(s.checks, static_cast<int>(i)) >= 0)
            Frame(plan.bricks[i], MARK_PROBLEM);
    for (int i : s.doc.selection)
        Frame(plan.bricks[i], MARK_SELECTED);
}

forge::PlacedBrick EditorView_BrushBrick(const EditorState &s, int x, int y) {
    forge::PlacedBrick b;
    b.design = s.brush.design;
    b.left = s.ui.snap ? Editor_SnapX(x) : x;
    b.top = s.ui.snap ? Editor_SnapY(y) : y;
    b.strength = Editor_BrushStrength(s.brush);
    b.bonus = s.brush.bonus;
    return b;
}

static void DrawPointerMarks(const EditorState &s) {
    const EditorPointer &p = s.ui.pointer;
    if (p.drag == DRAG_BAND) {
        EditorText_Frame(std::min(p.pressX, p.x), std::min(p.pressY, p.y), std::max(p.pressX, p.x) + 1,
                         std::max(p.pressY, p.y) + 1, MARK_BAND);
        return;
    }
    if (p.drag != DRAG_NONE || !EditorView_InWall(p.x, p.y) || s.ui.prompt.kind != PROMPT_NONE)
        return;
    const int under = Editor_BrickAt(s.doc.plan, p.x, p.y);
    if (under >= 0) {
        Frame(s.doc.plan.bricks[under], MARK_HOVER);
        return;
    }
    const forge::PlacedBrick ghost = EditorView_BrushBrick(s, p.x, p.y);
    DrawBrick(ghost);
    DrawBonus(ghost);
    Frame(ghost, MARK_HOVER);
}

void EditorView_Draw(const EditorState &s) {
    MainGame_BlitGame();
    DrawBricksTheGameDrops(s.doc.plan);
    if (s.ui.clean)
        return;
    if (s.ui.snap)
        DrawGrid();
    DrawBrickMarks(s);
    DrawPointerMarks(s);
}
