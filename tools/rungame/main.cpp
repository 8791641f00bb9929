// rungame <level>: a developer's way into the game without the dialog and the menu. The
// game's own start-up in a window, what the menu would load, one game from the given
// level, and the shutdown.
#include <cstdio>
#include <cstdlib>

#include "frontend/Menu.h"
#include "play/GameLoop.h"
#include "shell/entry/Startup.h"

int main(int argc, char **argv) {
    if (argc != 2 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: rungame <level>   (levels count from 1)\n");
        return 2;
    }
    if (!Startup_OpenDirect()) {
        Startup_CloseDirect();
        return 1;
    }
    gCurrentlySelectedLevel = std::atoi(argv[1]);
    if (gCurrentlySelectedLevel > gMaxLevel) {
        std::fprintf(stderr, "rungame: there are %d levels\n", gMaxLevel);
        Startup_CloseDirect();
        return 2;
    }
    const bool played = Go_MainGame(false);
    if (!played)
        std::fprintf(stderr, "rungame: the game's pictures or level %d could not be loaded\n", gCurrentlySelectedLevel);
    Startup_CloseDirect();
    return played ? 0 : 1;
}
