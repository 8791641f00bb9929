// The main menu: Play, Options and Quit, the level chooser limited to the highest level
// reached, Space for the table, and the idle timer that alternates the self-playing game
// and the high-score table.
#include "frontend/Menu.h"

#include <cstdio>

#include "audio/Music.h"
#include "audio/Sound.h"
#include "engine/KGraphic.h"
#include "engine/KInput.h"
#include "engine/KMiscTools.h"
#include "engine/KTrace.h"
#include "engine/KWindow.h"
#include "frontend/HighScores.h"
#include "frontend/HighScreen.h"
#include "frontend/Options.h"
#include "play/GameLoop.h"
#include "play/Player.h"
#include "play/Sprites.h"
#include "shell/glue/PlayerFiles.h"
#include "shell/glue/Pointer.h"
#include "shell/glue/Screen.h"
#include "shell/glue/Surfaces.h"
#include "shell/glue/Vuz.h"

static const char *const MENU_MUSIC = "data\\audio\\monkey2.ogg";
static const long LEVEL_NUMBER_RIGHT = 424, LEVEL_NUMBER_TOP = 313;

// Set to the highest level reached by ReadLevels, put back to 1 on entering the menu and after a
// game, and kept inside the allowed range by ClampChosenLevel on every frame.
int32_t gCurrentlySelectedLevel = 1;
// RunAttract flips it before it starts either screen, so successive idle timeouts alternate
// between the self-playing game and the table.
bool showScoresNext = false;

KGraphic *surf_menu = nullptr;
KGraphic *surf_PlayRoll = nullptr;
KGraphic *surf_OptionsRoll = nullptr;
KGraphic *surf_QuitRoll = nullptr;
KGraphic *surf_left = nullptr;
KGraphic *surf_right = nullptr;

// One picture that the menu loads and frees as a group; surf points at the global that receives
// it, so loading and freeing need no code per picture.
struct MenuPicture {
    KGraphic **surf;
    // When fromLanguage is true the file goes through the language loader; otherwise its path is
    // built with Vuz_MakeFilePath.
    const char *file;
    bool fromLanguage;   // menu\ pictures carry text
    bool rollOver;
    // When rollOver is set, the six shorts go to SetHotSpotSurface in field order; the background
    // entry leaves them zero and never gets a hot spot.
    short drawX, drawY, left, top, right, bottom;
};

static const MenuPicture kMenuPictures[] = {
    {&surf_menu, "menu\\menuplayoff.bmp", true, false, 0, 0, 0, 0, 0, 0},
    {&surf_PlayRoll, "menu\\playon.bmp", true, true, 343, 196, 350, 207, 447, 243},
    {&surf_OptionsRoll, "menu\\optionson.bmp", true, true, 332, 378, 350, 382, 467, 423},
    {&surf_QuitRoll, "menu\\quiton.bmp", true, true, 332, 459, 350, 468, 477, 513},
    {&surf_left, "data\\sprites\\lefton.bmp", false, true, 348, 306, 348, 306, 388, 336},
    {&surf_right, "data\\sprites\\righton.bmp", false, true, 427, 306, 427, 306, 457, 336},
};

// The highest level reached and the number of levels, which bound the chooser.
static void ReadLevels() {
    gAllowLevel = PlayerFiles_ReadHighestLevel();
    // The chooser opens on the highest level reached, not on level 1.
    gCurrentlySelectedLevel = gAllowLevel;
    gMaxLevel = static_cast<int32_t>(Vuz_GetIniValue("levelcount"));
    if (gMaxLevel < 1)
        gMaxLevel = 1;   // no count in the INI file: the chooser still shows a level
}

// Returns false at the first picture that fails, and the pictures already loaded stay in their
// globals, so callers free them with Menu_FreeGraphics. It ends by rereading the level bounds, so
// a game that raised the highest level widens the chooser when the menu comes back.
bool Menu_LoadGraphics() {
    for (const MenuPicture &p : kMenuPictures) {
        *p.surf = p.fromLanguage ? LoadPictureFromFileLanguage(p.file)
                                 : CreateSurfaceFromFile(Vuz_MakeFilePath(p.file));
        if (!*p.surf)
            return false;
        if (p.rollOver)
            SetHotSpotSurface(*p.surf, p.drawX, p.drawY, p.left, p.top, p.right, p.bottom);
    }
    ReadLevels();
    HideTheCursor();
    return true;
}

void Menu_FreeGraphics() {
    for (const MenuPicture &p : kMenuPictures) {
        // Setting the pointer back to null makes a second free do nothing and makes RollOver treat
        // the button as absent.
        delete *p.surf;
        *p.surf = nullptr;
    }
}

// Events are pumped while waiting so a release or a quit request is seen at once.
void SleepBtn(long n) {
    // Waits for n changes of the tick counter and returns early as soon as the left button is up,
    // so a held arrow repeats only while it stays held.
    for (long i = 0; i < n; i++) {
        if (!GetLeftMouseButton())
            return;
        const uint32_t start = KMiscTools::getTheTicks();
        while (KMiscTools::getTheTicks() == start)
            KWindow::processEvents();
    }
}

// A button whose picture failed to reload is simply not there.
static int RollOver(KGraphic *button) { return button ? IsMouseInRollOver(button) : 2; }

static void DrawMenu(short x, short y) {
    if (surf_menu)
        BlitSurface(surf_menu, 0, 0, static_cast<short>(surf_menu->pictureWidth),
                    static_cast<short>(surf_menu->pictureHeight), x, y);
}

// The lower bound comes first, then the level count, then the highest level reached, so the last
// bound wins: with 20 levels and level 5 reached, a selection of 7 becomes 5 and a selection of 0
// becomes 1.
static void ClampChosenLevel() {
    if (gCurrentlySelectedLevel <= 1)
        gCurrentlySelectedLevel = 1;
    if (gCurrentlySelectedLevel >= gMaxLevel)
        gCurrentlySelectedLevel = gMaxLevel;
    if (gCurrentlySelectedLevel >= gAllowLevel)
        gCurrentlySelectedLevel = gAllowLevel;
}

// The idle timeout: the self-playing game and the table take turns. False when the
// game cannot start.
static bool RunAttract() {
    // The menu's pictures are freed while the other screen runs and are loaded again afterwards.
    Menu_FreeGraphics();
    if (showScoresNext) {
        LaunchHighscores(-1);
        showScoresNext = false;
    } else {
        showScoresNext = true;
        if (!Go_MainGame(true))
            return false;
        // Only the game branch restarts the menu music here.
        PlayMusic(Vuz_MakeFilePath(MENU_MUSIC));
    }
    Menu_LoadGraphics();
    return true;
}

// Frees the menu's pictures for the game, then reloads them, restarts the menu music and puts the
// chooser back to level 1; it returns false only when the game cannot start.
static bool PlayGame() {
    KTrace_Mark("menu Play pressed");
    Menu_FreeGraphics();
    if (!Go_MainGame(false))
        return false;
    Menu_LoadGraphics();
    PlayMusic(Vuz_MakeFilePath(MENU_MUSIC));
    gCurrentlySelectedLevel = 1;
    WaitForMouseButton();
    return true;
}

// Each step of a held arrow waits repeatDelay ticks, then shortens the next wait by
// MENU_REPEAT_STEP down to MENU_REPEAT_MIN: a new hold waits 100, 90, 80 … 10, then 4 for every
// step after that.
static void StepLevel(int delta, long &repeatDelay) {
    gCurrentlySelectedLevel += delta;
    SleepBtn(repeatDelay);
    repeatDelay -= MENU_REPEAT_STEP;
    if (repeatDelay < MENU_REPEAT_MIN)
        repeatDelay = MENU_REPEAT_MIN;
}

static bool RunMenu() {
    // The background is centred on the screen, and every frame draws it at this position.
    const short menuX = static_cast<short>((kScreenWidth - surf_menu->pictureWidth) * 0.5f);
    const short menuY = static_cast<short>((kScreenHeight - surf_menu->pictureHeight) * 0.5f);
    gCurrentlySelectedLevel = 1;
    uint32_t idleStart = KMiscTools::getTheTicks();
    // A button already held when the menu opens waits MENU_FIRST_REPEAT before its first repeat;
    // the first frame without a click drops the wait to MENU_REPEAT.
    long repeatDelay = MENU_FIRST_REPEAT;
    int lastX = GetMouseX(), lastY = GetMouseY();
    bool quit = false;
    while (!KWindow::isQuit() && !quit) {
        HotPointer(POINTER_MENU);
        KGraphic::setDefaultWorldView();
        // Read once per frame so every button below tests the same state.
        const bool click = GetLeftMouseButton();
        if (KInput::isPressed(KEY_SPACE))
            LaunchHighscores(-1);
        const int x = GetMouseX(), y = GetMouseY();
        if (x != lastX || y != lastY || click)
            idleStart = KMiscTools::getTheTicks();
        lastX = x;
        lastY = y;
        DrawMenu(menuX, menuY);
        // The subtraction is unsigned, so a wrap of the tick counter still gives the elapsed time.
        // After the attract screen the idle count restarts and the rest of the frame is skipped.
        if (KMiscTools::getTheTicks() - idleStart > MENU_IDLE_TICKS) {
            if (!RunAttract())
                return false;
            idleStart = KMiscTools::getTheTicks();
            continue;
        }
        // Play, Options and Quit fire only on a rollover result of 1; the arrows accept any result
        // other than 2, which RollOver also returns for an absent picture.
        if (RollOver(surf_PlayRoll) == 1 && click) {
            if (!PlayGame())
                return false;
            idleStart = KMiscTools::getTheTicks();
            continue;
        }
        if (RollOver(surf_OptionsRoll) == 1 && click) {
            Menu_FreeGraphics();
            GoOptions();
            Menu_LoadGraphics();
            WaitForMouseButton();
            DrawMenu(menuX, menuY);
        }
        if (RollOver(surf_QuitRoll) == 1 && click)
            quit = true;
        // Both arrows are tested in the same frame, and each step sleeps through SleepBtn, which
        // stops early once the button is released.
        if (RollOver(surf_left) != 2 && click)
            StepLevel(-1, repeatDelay);
        if (RollOver(surf_right) != 2 && click)
            StepLevel(+1, repeatDelay);
        if (!click)
            repeatDelay = MENU_REPEAT;
        // Clamped after the arrows so the number drawn below is always inside the range.
        ClampChosenLevel();
        NB_DisplayNumber(gCurrentlySelectedLevel, LEVEL_NUMBER_RIGHT, LEVEL_NUMBER_TOP);
        ShowPointer();
        Flip_Screen();
        // The trace mark is written only on the first frame the menu is drawn.
        static bool shown = false;
        if (!shown)
            KTrace_Mark("menu shown");
        shown = true;
    }
    return true;
}

bool Menu_OpenForGame() {
    LoadDefaultVolumes();
    ReadLevels();
    return Sprites_Load();
}

void Menu_CloseForGame() { Sprites_Free(); }

// The score table is read first, and the sprite collection is loaded before the menu pictures; if
// the menu pictures fail, both are freed before returning false.
bool Launch_GameMenu() {
    InitScores();
    cTheHigh.ReadHighScores(HIGHSCORE_LINES);
    HideTheCursor();
    ClearBackBuffer();
    if (!Sprites_Load())
        return false;
    if (!Menu_LoadGraphics()) {
        Menu_FreeGraphics();
        Sprites_Free();
        return false;
    }
    KTrace_Mark("menu pictures loaded");
    PlayMusic(Vuz_MakeFilePath(MENU_MUSIC));
    LoadDefaultVolumes();
    KTrace_Mark("menu music started");
    // Whatever RunMenu returns, the pictures and sprites are freed before that result is passed
    // on.
    const bool ok = RunMenu();
    Menu_FreeGraphics();
    Sprites_Free();
    return ok;
}
