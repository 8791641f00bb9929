// The program's outer life: the start-up dialog, the window, the managers, the menu call
// and the shutdown in reverse order; and the same start-up without the dialog and the
// menu for the developer tools that play one game directly.
// Needs: every layer below (engine, audio, shell/glue, the game's rules).
#pragma once
#include <cstdint>

#include "shell/entry/CommandLine.h"

class KWindow;

extern KWindow *fenetre;
extern bool isWindowed;
extern uint8_t bFullScreen;

bool InitManagers();
bool ShowWelcomeDialog();
void ShowZumboHelp();
bool InitializeGraphicEngine(bool windowed);
bool FreeGraphicEngine();
bool FreeEverything();

// The whole program: start-up, the menu, shutdown. 0 after a normal run, non-zero
// when start-up failed (the reason is on standard error).
int Zumbo_Main(const ZumboOptions &options = ZumboOptions());

// A game without the dialog and the menu: the start-up in a window, then what the menu
// loads for a game (Menu_OpenForGame).
// False when something is missing (said on standard error); Startup_CloseDirect
// releases whatever was opened either way.
bool Startup_OpenDirect();
void Startup_CloseDirect();
