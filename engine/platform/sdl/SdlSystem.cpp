// The sdl backend's system services: the microsecond clock, the message box and handing
// a document to the desktop's opener (xdg-open, started directly, no shell, with the
// environment the game was started with).
#include "engine/platform/Platform.h"
#include "engine/platform/sdl/SdlState.h"

#include <SDL.h>
#include <cstdio>
#include <string>
#include <ctime>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

static const long FILE_NOT_FOUND = -43;
static const long LAUNCH_FAILED = -1;

uint64_t Plat_Microseconds()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (uint64_t)t.tv_sec * 1000000u + (uint64_t)t.tv_nsec / 1000u;
}

void Plat_MessageBox(const char *first, const char *second)
{
    fprintf(stderr, "zumbo: %s: %s\n", first, second);
    char text[600];
    snprintf(text, sizeof(text), "%s\n\n%s", first, second);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "ZumboRumble", text, nullptr);
}

// The game's environment as it was when the game started: without the bus address the
// game set for itself, which would keep the opener (a browser) off the desktop's bus.
static std::vector<char *> StartingEnvironment()
{
    const std::string added = std::string(BUS_ADDRESS_VARIABLE) + "=" + NO_BUS;
    std::vector<char *> env;
    for (char **e = environ; *e; e++)
        if (!Sdl().busAddressAdded || added != *e)
            env.push_back(*e);
    env.push_back(nullptr);
    return env;
}

bool Plat_Threads() { return true; }

// The opener runs in a grandchild so nothing is left to reap and the game never waits.
// Its environment is made before the fork: the children only call exec.
long Plat_Launch(const char *path)
{
    if (!path || access(path, R_OK) != 0)
        return FILE_NOT_FOUND;
    std::vector<char *> env = StartingEnvironment();
    char openerName[] = "xdg-open";
    char *argv[] = {openerName, const_cast<char *>(path), nullptr};
    pid_t child = fork();
    if (child < 0)
        return LAUNCH_FAILED;
    if (child == 0) {
        pid_t opener = fork();
        if (opener == 0) {
            execvpe(openerName, argv, env.data());
            _exit(127);
        }
        _exit(opener < 0 ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : LAUNCH_FAILED;
}
