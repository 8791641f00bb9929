// The high-score screen: the table drawn in the bitmap font with the won line blinking,
// three-letter name entry from the keyboard, and viewing mode from the menu.
#include "frontend/HighScreen.h"

#include <cstdio>
#include <cstring>

#include "audio/Music.h"
#include "audio/Sound.h"
#include "engine/KGraphic.h"
#include "engine/KInput.h"
#include "engine/KMiscTools.h"
#include "frontend/HighScores.h"
#include "play/Scene.h"
#include "shell/glue/Pointer.h"
#include "shell/glue/Screen.h"
#include "shell/glue/Surfaces.h"
#include "shell/glue/Vuz.h"

static const char *const MSG_ENTER = "PLEASE ENTER YOUR NAME";
static const char *const MSG_VIEW = "GREATEST PLAYERS.";
// Return is reported as '+'. That character is not in the font's alphabet, so it can never end up
// in a name.
static const char TYPED_RETURN = '+';
static const int VIEW_FRAMES = 1700;
// The blink counter cycles through 0..70. The won line's rank and score show for values 0..34 (35
// frames) and are hidden for 35..70 (36 frames); its name is always drawn.
static const int BLINK_HIDE_FROM = 35, BLINK_WRAP_AFTER = 70;
// Line i sits at y = 267 + 31 * i; the ninth line (i = 8) is at 515.
static const short TABLE_TOP = 267, TABLE_LINE = 31;
static const short RANK_X = 475, NAME_X = 520, SCORE_X = 590;
static const short MSG_X = 455, MSG_Y = 207;

KGraphic *surf_HighscoreFond = nullptr;
KGraphic *surf_backh = nullptr;
// A value of -1 means: no won line; the blink is off; no name entry, as in viewing mode.
int32_t winningLine = -1;
int32_t winningLineTimer = -1;
int32_t curnamepos = -1;
char curname[256];
char curmsg[256];

// Later checks override earlier ones: among letters the last pressed in A..Z order wins, space
// beats any letter, and Return beats everything. Letters and space are then waited on until
// released; Return is not.
char GetCharInBuffer() {
    char c = 0;
    for (int k = KEY_A; k <= KEY_Z; k++)
        if (KInput::isPressed(static_cast<EKeyboardLayout>(k)))
            c = static_cast<char>('A' + (k - KEY_A));
    if (KInput::isPressed(KEY_SPACE))
        c = ' ';
    if (KInput::isPressed(KEY_RETURN))
        c = TYPED_RETURN;
    for (int k = KEY_A; k <= KEY_Z; k++)
        KInput::waitForKeyRelease(static_cast<EKeyboardLayout>(k));
    KInput::waitForKeyRelease(KEY_SPACE);
    return c;
}

static bool IsInAlphabet(char c) {
    for (const AlphabetGlyph &g : alphabet)
        if (g.ch == c)
            return true;
    return false;
}

static void UpdateWonLine() {
    if (winningLine >= 0)
        cTheHigh.ModifyEntry(winningLine, curname);
}

// A letter typed at position 0 first clears the name, so retyping after erasing back to the start
// begins a fresh name. Once the position reaches NAME_LETTERS - 1 it stops advancing, and each
// further letter replaces the last one.
char GetNextKey() {
    const char c = GetCharInBuffer();
    if (c == TYPED_RETURN)
        return TYPED_RETURN;
    if (c == 0 || !IsInAlphabet(c) || curnamepos < 0)
        return 0;
    if (curnamepos == 0)
        std::memset(curname, 0, NAME_LETTERS + 1);
    curname[curnamepos] = c;
    UpdateWonLine();
    if (curnamepos < NAME_LETTERS - 1)
        curnamepos++;
    return 0;
}

// The current position is blanked before stepping back. It must not be -1, so this is only called
// while entering.
static void EraseLetter() {
    curname[curnamepos] = ' ';
    if (curnamepos > 0)
        curnamepos--;
    UpdateWonLine();
    KInput::waitForKeyRelease(KEY_BACKSPACE);
}

// Each line as stored: the whole name up to its end, the score in eight digits or more
// (a character the font lacks, a minus sign say, is drawn blank).
static void DrawLine(int i, const HighScoreEntry &e, bool hideNumbers) {
    const short y = static_cast<short>(TABLE_TOP + TABLE_LINE * i);
    if (!hideNumbers) {
        char text[32];
        std::snprintf(text, sizeof(text), "%d", i + 1);
        DisplayText(text, RANK_X, y);
        std::snprintf(text, sizeof(text), "%08d", e.score);
        DisplayTextReg(text, SCORE_X, y);
    }
    char name[HIGHSCORE_NAME_BYTES];
    // The precision limits the copy to 255 characters, so a stored name with no terminator still
    // ends.
    std::snprintf(name, sizeof(name), "%.*s", HIGHSCORE_NAME_BYTES - 1, e.name);
    DisplayTextGlow(name, NAME_X, y);
}

void DisplayHighscores() {
    // The counter advances once per call, that is once per frame. At -1 it stays put and nothing
    // blinks.
    if (winningLineTimer >= 0) {
        winningLineTimer++;
        if (winningLineTimer > BLINK_WRAP_AFTER)
            winningLineTimer = 0;
    }
    for (int i = 0; i < HIGHSCORE_LINES; i++) {
        const HighScoreEntry *e = cTheHigh.GetEntry(i);
        if (e)
            DrawLine(i, *e, i == winningLine && winningLineTimer >= BLINK_HIDE_FROM);
    }
}

static void DrawBackground() {
    BlitSurface(surf_HighscoreFond, 0, 0, kScreenWidth, kScreenHeight, 0, 0);
}

static void LoadScreenPictures() {
    surf_Fonte = CreateSurfaceFromFile(KMiscTools::makeFilePath("data\\sprites\\policeoff.bmp"));
    surf_FonteOn = CreateSurfaceFromFile(KMiscTools::makeFilePath("data\\sprites\\policeon.bmp"));
    surf_backh = LoadPictureFromFileLanguage("menu\\backhson.bmp");
    if (surf_backh)
        SetHotSpotSurface(surf_backh, 293, 495, 288, 500, 380, 540);
}

static void FreeScreenPictures() {
    // This also frees the background, which LaunchHighscores loads.
    KGraphic **pictures[] = {&surf_HighscoreFond, &surf_Fonte, &surf_FonteOn, &surf_backh};
    for (KGraphic **p : pictures) {
        delete *p;
        *p = nullptr;
    }
}

// The frame loop; returns when the player leaves, the viewing time is up or the
// program is asked to quit.
static void RunScreen(bool entering) {
    int frames = 0;
    do {
        // The click is read at the start of the frame, but the back button is only tested once the
        // table is drawn. Return saves the table and leaves before anything is drawn.
        const bool click = GetLeftMouseButton();
        if (entering) {
            if (GetNextKey() == TYPED_RETURN) {
                cTheHigh.SaveHighScores();
                return;
            }
        } else if (++frames >= VIEW_FRAMES) {
            return;
        }
        DrawBackground();
        DisplayHighscores();
        if (surf_backh && IsMouseInRollOver(surf_backh) == 1 && click)
            return;
        DisplayText(curmsg, MSG_X, MSG_Y);
        if (entering && KInput::isPressed(KEY_BACKSPACE))
            EraseLetter();
        ShowPointer();
        Flip_Screen();
    } while (!ProcessEvents());
}

bool LaunchHighscores(long score) {
    winningLine = -1;
    // Any negative score means viewing. When entering, the new line starts with an empty name. A
    // score that would not enter the table returns false, and no screen is shown.
    const bool entering = score >= 0;
    if (entering) {
        winningLine = cTheHigh.SubmitScore("", score);
        if (winningLine == -1)
            return false;
        std::snprintf(curmsg, sizeof(curmsg), "%s", MSG_ENTER);
        curnamepos = 0;
    } else {
        std::snprintf(curmsg, sizeof(curmsg), "%s", MSG_VIEW);
        curnamepos = -1;
    }
    surf_HighscoreFond = LoadPictureFromFileLanguage("menu\\highscores.bmp");
    if (!surf_HighscoreFond) {
        cTheHigh.SaveHighScores();   // the new score is kept, nameless
        return true;
    }
    LoadScreenPictures();
    MainGame_SlideDoors(kDoorsShut, kDoorsOpen, DrawBackground);
    WaitForMouseButton();
    // The music plays for any score except -1, which is not the same test as entering.
    if (score != -1)
        PlayMusic(Vuz_MakeFilePath("data\\audio\\monkey5.ogg"));
    // Blinking runs only when a line was won.
    winningLineTimer = winningLine >= 0 ? 0 : -1;
    RunScreen(entering);
    FreeScreenPictures();
    // The table is saved on every way out of the screen, even right after Return has already saved
    // it.
    cTheHigh.SaveHighScores();
    return true;
}
