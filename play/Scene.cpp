// The game scene drawn back to front every frame, the pictures that live for one game
// (wheel, monkeys, bats, balls, explosion, gun, panel monkeys, panel doors), the rope,
// wheel, monkeys and bat, the side-panel monkey and the sliding panel doors.
#include "play/Scene.h"

#include "engine/KGraphic.h"
#include "level/BrickWall.h"
#include "level/Explosions.h"
#include "play/Balls.h"
#include "play/Bonus.h"
#include "play/FrameUpdate.h"
#include "play/GameLoop.h"
#include "play/Gun.h"
#include "play/Magnet.h"
#include "play/Player.h"
#include "play/Sprites.h"
#include "shell/glue/Pointer.h"
#include "shell/glue/Screen.h"
#include "shell/glue/Surfaces.h"
#include "shell/glue/Vuz.h"

// Pictures owned here, loaded by MainGame_LoadGraphics and MainGame_LoadMonkeys and deleted by
// MainGame_FreeGraphics; null while not loaded, and the draw paths here skip a null picture.
MonkeyPictures monkeyPictures;
KGraphic *surf_singeWheel = nullptr;
KGraphic *surf_Balle = nullptr;
KGraphic *surf_EvilBall = nullptr;
KGraphic *surf_LeftPanel = nullptr;
KGraphic *surf_MonkeyWin = nullptr;
KGraphic *surf_MonkeyLose = nullptr;
KGraphic *surf_MonkeyGun = nullptr;

// Counters on the left panel, right-aligned.
static const long kCounterRight = 126;
// Right edge and y of each counter on the panel: score, time bonus, level and lives.
static const long kScoreY = 213, kTimeBonusY = 389, kLevelY = 480, kLivesY = 300;

// Rope: one 87 x 8 piece of the sprite collection, laid end to end, ten times per strand.
static const int kRopeSrcLeft = SpriteRects::kRope.left, kRopeSrcTop = SpriteRects::kRope.top;
static const int kRopeSrcRight = SpriteRects::kRope.right, kRopeSrcBottom = SpriteRects::kRope.bottom;
static const int kRopePiece = SpriteRects::kRope.width();
static const int kRopeLeftEnd = 80;
static const int kRopeUpperY = 537, kRopeLowerY = 563;
// The lower strand starts from x 880 and is laid leftwards.
static const int kRopeLowerStart = 880;

// Wheel, monkeys and bat.
static const int kWheelColumns = 5, kWheelCellW = 100, kWheelCellH = 80, kWheelDrawH = 75;
static const int kWheelX = 0, kWheelY = 525;
static const int kMonkeyColumns = 13, kMonkeyCellW = 71, kMonkeyCellH = 80, kMonkeyY = 465;
// The bat sheets are cut into 5 columns by 13 rows when loaded, and are indexed by the monkeys'
// frame number.
static const int kBatColumns = 5, kBatRows = 13, kBatY = 463;
static const int kGunColumns = 7, kGunRows = 4;

// Side-panel monkey: 6 x 9 cells, each held 3 frames.
static const int kWinLoseHold = 3, kWinLoseColumns = 6, kWinLoseRows = 9;
static const int kWinW = 77, kWinH = 75, kWinX = 54, kWinY = 98;
// The cheering and sulking sheets differ in cell size and place, but share one cell counter.
static const int kLoseW = 78, kLoseH = 69, kLoseX = 51, kLoseY = 104;


// Paths are given with backslashes and turned into real paths by Vuz_MakeFilePath.
static KGraphic *LoadSprite(const char *relative) { return CreateSurfaceFromFile(Vuz_MakeFilePath(relative)); }

// A missing picture draws nothing, so the scene still runs without its pictures.
static void BlitPart(KGraphic *picture, int left, int top, int right, int bottom, int x, int y) {
    if (picture)
        BlitTransparentSurface(picture, left, top, right, bottom, x, y);
}

// Back to front: later calls cover earlier ones, so bullets and cases lie under the wheel, grass,
// monkeys and balls, and the counters lie over everything. The panel monkey's animation advances
// once per call.
void MainGame_BlitGame() {
    if (surf_island)
        BlitSurface(surf_island, 0, 0, static_cast<short>(surf_island->pictureWidth),
                    static_cast<short>(surf_island->pictureHeight), 0, 0);
    MainGame_DisplayBullet();
    MainGame_BlitWheelSinge();
    MainGame_DisplayMonkeyWinLose(gWinLose);
    MainGame_BlitBalls();
    Level_DrawBrickWall();
    Bonus_DisplayBonus();
    Level_BlitExplosions();
    MainGame_BlitAimant();
    MainGame_Interfer();
    NB_DisplayNumber(playerInfo.score, kCounterRight, kScoreY);
    NB_DisplayNumber(playerInfo.timeBonus, kCounterRight, kTimeBonusY);
    NB_DisplayNumber(gCurrentLevel, kCounterRight, kLevelY);
    NB_DisplayNumber(playerInfo.lives, kCounterRight, kLivesY);
}

// One strand piece; left of x 80 it is cut so that its right end stays in place.
static void BlitRopePiece(int x, int y) {
    int srcLeft = kRopeSrcLeft;
    if (x < kRopeLeftEnd) {
        // For a piece at x 50, srcLeft moves 30 pixels in and the piece is drawn from x 80,
        // showing its right 57 pixels.
        srcLeft = kRopeSrcLeft + kRopeLeftEnd - x;
        x = kRopeLeftEnd;
    }
    // A piece starting at x -7 or further left has nothing right of x 80.
    if (srcLeft >= kRopeSrcRight)
        return;   // wholly left of the wheel: nothing of it shows
    BlitPart(surf_SpriteCollection, srcLeft, kRopeSrcTop, kRopeSrcRight, kRopeSrcBottom, x, y);
}

void BlitMacRope(long offset) {
    // Pieces 87 pixels apart cover the screen width; the upper strand shifts right as offset grows
    // and the lower strand shifts left, so the two run opposite ways.
    for (int k = 0; k < kScreenWidth; k += kRopePiece) {
        BlitRopePiece(static_cast<int>(k + offset), kRopeUpperY);
        BlitRopePiece(static_cast<int>(kRopeLowerStart - k - offset), kRopeLowerY);
    }
}

static void BlitMonkeysAndBat() {
    // The same frame number indexes two grids: for frame 57 the monkey cell is column 5, row 4 of
    // 13 columns, and the bat cell is column 2, row 11 of 5 columns; 5 x 13 bat cells hold the
    // loops' frames 0 to 64.
    const int f = monkeys.frame;
    BlitPart(monkeyPictures.monkeySheet, (f % kMonkeyColumns) * kMonkeyCellW, (f / kMonkeyColumns) * kMonkeyCellH,
             (f % kMonkeyColumns) * kMonkeyCellW + kMonkeyCellW, (f / kMonkeyColumns) * kMonkeyCellH + kMonkeyCellH,
             Level_ScreenCoord(batPosition), kMonkeyY);
    const int b = curBat;
    // The cell size is a float, so positions are multiplied before they are truncated.
    const float w = batWidth[b], h = batHeight[b];
    const int left = static_cast<int>((f % kBatColumns) * w);
    const int top = static_cast<int>((f / kBatColumns) * h);
    BlitPart(monkeyPictures.batSheets[b], left, top, static_cast<int>(left + w), static_cast<int>(top + h),
             Level_ScreenCoord(batPosition + batDisplayAdjustement[b]), kBatY + adjustBatY[b]);
}

void MainGame_BlitWheelSinge() {
    // The float wheel frame and rope offset are truncated to whole cells and pixels.
    const int s = static_cast<int>(singeAnim);
    BlitMacRope(static_cast<long>(ropeIndex));
    const int col = s % kWheelColumns, row = s / kWheelColumns;
    // Cells are 80 high, but only their top 75 rows are drawn.
    BlitPart(surf_singeWheel, col * kWheelCellW, row * kWheelCellH, col * kWheelCellW + kWheelCellW,
             row * kWheelCellH + kWheelDrawH, kWheelX, kWheelY);
    if (surf_Herbe)
        BlitPart(surf_Herbe, 0, 0, static_cast<int>(surf_Herbe->pictureWidth),
                 static_cast<int>(surf_Herbe->pictureHeight), 0,
                 kScreenHeight - static_cast<int>(surf_Herbe->pictureHeight));
    // While the gun animation runs, it replaces the monkeys and the bat entirely.
    if (gunShootX >= 0) {
        MainGame_DisplayGun();
        return;
    }
    BlitMonkeysAndBat();
}

void MainGame_DisplayMonkeyWinLose(bool win) {
    // Each cell holds for 3 calls; 6 x 9 cells make a cycle of 162 calls, after which it starts
    // again at the first cell.
    winLoseTick += 1;
    if (winLoseTick >= kWinLoseHold) {
        winLoseTick = 0;
        winLoseColumn += 1;
        if (winLoseColumn >= kWinLoseColumns) {
            winLoseColumn = 0;
            winLoseRow += 1;
            if (winLoseRow >= kWinLoseRows)
                winLoseRow = 0;
        }
    }
    if (win)
        BlitPart(surf_MonkeyWin, winLoseColumn * kWinW, winLoseRow * kWinH, winLoseColumn * kWinW + kWinW,
                 winLoseRow * kWinH + kWinH, kWinX, kWinY);
    else
        BlitPart(surf_MonkeyLose, winLoseColumn * kLoseW, winLoseRow * kLoseH, winLoseColumn * kLoseW + kLoseW,
                 winLoseRow * kLoseH + kLoseH, kLoseX, kLoseY);
}

void MainGame_DisplayPanels(long offset) {
    if (!surf_LeftPanel)
        return;
    const int w = static_cast<int>(surf_LeftPanel->pictureWidth);
    const int h = static_cast<int>(surf_LeftPanel->pictureHeight);
    // The top half goes at y offset and the bottom half at 300 - offset: at 0 they meet at 300,
    // and at -300 the top is drawn from y -300 and the bottom from y 600.
    const int half = static_cast<int>(h * 0.5f);
    BlitTransparentSurface(surf_LeftPanel, 0, 0, w, half, 0, offset);
    BlitTransparentSurface(surf_LeftPanel, 0, half, w, h, 0, kDoorsMeet - offset);
}

void MainGame_SlideDoors(int from, int to, const std::function<void()> &behind,
                         const std::function<void(int offset)> &shown) {
    // Equal ends step forwards, which draws one frame and stops.
    const int step = to < from ? -kDoorStep : kDoorStep;
    for (int offset = from;; offset += step) {
        behind();
        MainGame_DisplayPanels(offset);
        Flip_Screen();
        if (shown)
            shown(offset);
        // Tested after drawing, so both ends are shown: 0 to -300 draws 31 frames, and a distance
        // that is not a multiple of 10 ends one step past `to`.
        if ((step < 0 && offset <= to) || (step > 0 && offset >= to))
            return;
    }
}

bool MainGame_LoadGraphics() {
    // Each load stops at the first failure and returns false, leaving the pictures already loaded
    // in place for MainGame_FreeGraphics.
    if (!(surf_singeWheel = LoadSprite("data\\sprites\\singeA.bmp")))
        return false;
    if (!(surf_Balle = LoadSprite("data\\sprites\\balle.bmp")))
        return false;
    if (!(surf_EvilBall = LoadSprite("data\\sprites\\evilball.bmp")))
        return false;
    if (!(surf_Explosion = LoadSprite("data\\sprites\\explosion.bmp")))
        return false;
    if (!Bonus_LoadBonus())
        return false;
    if (!(surf_LeftPanel = LoadSprite("data\\levels\\islands\\bpanel.bmp")))
        return false;
    return true;
}

static const char *const kBatFiles[BAT_KINDS] = {
    "data\\sprites\\batteS.bmp",
    "data\\sprites\\batteM.bmp",
    "data\\sprites\\batteL.bmp",
    "data\\sprites\\gunbat.bmp",
};

bool MainGame_LoadMonkeys() {
    if (!(surf_MonkeyWin = LoadSprite("data\\sprites\\win.bmp")))
        return false;
    if (!(surf_MonkeyLose = LoadSprite("data\\sprites\\lose.bmp")))
        return false;
    if (!(monkeyPictures.monkeySheet = LoadSprite("data\\sprites\\batteur.bmp")))
        return false;
    for (int b = 0; b < BAT_KINDS; b++)
        if (!(monkeyPictures.batSheets[b] = LoadSprite(kBatFiles[b])))
            return false;
    // The monkeys restart at their defaults only once all their sheets have loaded.
    monkeys = MonkeyRig();
    for (int b = 0; b < BAT_KINDS; b++) {
        // Integer cell sizes of each bat sheet, 5 columns by 13 rows.
        batWidth[b] = monkeyPictures.batSheets[b]->pictureWidth / kBatColumns;
        batHeight[b] = monkeyPictures.batSheets[b]->pictureHeight / kBatRows;
    }
    if (!(surf_MonkeyGun = LoadSprite("data\\sprites\\gunshoot.bmp")))
        return false;
    // The gun sheet is 7 cells wide and 4 high; the extents are whole cells, so the animation's
    // wrap test lands exactly on them.
    gunShootWidth = static_cast<int32_t>(surf_MonkeyGun->pictureWidth / kGunColumns);
    gunShootMaxX = gunShootWidth * kGunColumns;
    gunShootHeight = static_cast<int32_t>(surf_MonkeyGun->pictureHeight * 0.25f);
    gunShootMaxY = gunShootHeight * kGunRows;
    // Left idle, not shooting.
    gunShootX = -1;
    gunShootY = 0;
    return true;
}

static void FreePicture(KGraphic *&picture) {
    // Deleting null does nothing and the pointer is cleared, so freeing twice is harmless and
    // later draws skip it.
    delete picture;
    picture = nullptr;
}

void MainGame_FreeGraphics() {
    FreePicture(surf_MonkeyWin);
    FreePicture(surf_MonkeyLose);
    FreePicture(surf_singeWheel);
    FreePicture(surf_Explosion);
    Bonus_FreeBonus();
    for (KGraphic *&sheet : monkeyPictures.batSheets)
        FreePicture(sheet);
    FreePicture(monkeyPictures.monkeySheet);
    FreePicture(surf_Balle);
    FreePicture(surf_EvilBall);
    FreePicture(surf_MonkeyGun);
}

// The monkeys return to MonkeyRig's defaults, frame 0, and the panel monkey to cheering on its
// first cell.
void SceneState_Reset(SceneState &s) { s = SceneState(); }
