// The program's outer life: start-up in a fixed order, the menu, and the shutdown in
// reverse. A start-up step that fails ends the program with a clear message.
#include "shell/entry/Startup.h"

#include <cstdio>

#include "audio/Music.h"
#include "audio/Sound.h"
#include "engine/KGraphic.h"
#include "engine/KInput.h"
#include "engine/KMiscTools.h"
#include "engine/KTrace.h"
#include "engine/KWindow.h"
#include "frontend/Menu.h"
#include "shell/entry/Dialog.h"
#include "shell/glue/GameInput.h"
#include "shell/glue/PlayerFiles.h"
#include "shell/glue/Pointer.h"
#include "shell/glue/Screen.h"
#include "shell/glue/Vuz.h"

KWindow *fenetre = nullptr;
bool isWindowed = true;
uint8_t bFullScreen = 0;

// Tells the player on standard error why the game cannot start.
static void StartupFailed(const char *what, const char *detail) {
    std::fprintf(stderr, "ZumboRumble cannot start: %s%s%s\n", what, detail ? ": " : "", detail ? detail : "");
}

bool InitializeGraphicEngine(bool windowed) {
    fenetre = new KWindow();
    return fenetre->createGameWindow(kScreenWidth, kScreenHeight, kScreenDepth, windowed, "ZumboRumble");
}

bool FreeGraphicEngine() {
    delete fenetre;
    fenetre = nullptr;
    return true;
}

static ZumboOptions gOptions;

// The start-up steps, with or without the dialog before the window. The game's window
// (not the dialog's) takes the size the player asked for, or the largest that fits.
static bool OpenManagers(bool withDialog) {
    KTrace_Mark("main");
    KMiscTools::initMiscTools();
    Vuz_FindGameFolder();
    PlayerFiles_RemoveLeftovers();   // what a save cut short by a crash left
    Sound_PrefetchSamples();   // decoded while the dialog waits for the player
    if (withDialog)
        ShowWelcomeDialog();
    KWindow::setWindowScale(gOptions.scale);
    if (!InitializeGraphicEngine(isWindowed)) {
        LogInfo("InitializeGraphicEngine FAILED ");
        StartupFailed("the game window could not be opened", nullptr);
        return false;
    }
    LogInfo("InitializeGraphicEngine ok");
    KTrace_Mark("game window ready");
    Vuz_InitErrors();
    if (!InitialiseCursors()) {
        LogInfo("InitialiseCursors FAILED");
        StartupFailed("the pointer picture could not be loaded", Vuz_MakeFilePath("data\\general\\curseur.bmp"));
        return false;
    }
    LogInfo("InitialiseCursors OK");
    KTrace_Mark("pointer loaded");
    Sound_InitEngine();
    KTrace_Mark("sound effects loaded");
    return true;
}

bool InitManagers() { return OpenManagers(true); }

// The screen, the view, the input and the first pad, once the managers are up.
static void StartInput() {
    KGraphic::setScreenSize(kScreenWidth, kScreenHeight, kScreenDepth);
    KGraphic::setDefaultWorldView();
    KInput::initInput(KWindow::getWindowHandle());
    isGamePad = true;
    KInput::joyEnable(0);
}

static void StopInput() {
    if (isGamePad)
        KInput::joyDisable(0);
}

bool FreeEverything() {
    FreeCursors();
    Sound_FreeEngine();
    return FreeGraphicEngine();
}

int Zumbo_Main(const ZumboOptions &options) {
    gOptions = options;
    if (!options.levels.empty())
        Vuz_UseLevelSet(options.levels.c_str());   // before anything reads the player's files
    if (!InitManagers())
        return 1;
    StartInput();
    Launch_GameMenu();
    StopInput();
    FreeEverything();
    return 0;
}

bool Startup_OpenDirect() {
    if (!OpenManagers(false))
        return false;
    StartInput();
    if (!Menu_OpenForGame()) {
        StartupFailed("the sprite collection could not be loaded", nullptr);
        return false;
    }
    return true;
}

void Startup_CloseDirect() {
    Menu_CloseForGame();
    FreeMusic();
    StopInput();
    FreeEverything();
}
