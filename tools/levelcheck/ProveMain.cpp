// zumbo_prove: the level editor's "prove it". Plays one map with the attract run's own
// player, headless, and reports on standard output, one line at a time (flushed, so the
// editor reading the pipe sees each as it comes):
//   progress frames=<n> lives=<n>                     every SELFPLAY_REPORT_EVERY frames
//   finished frames=<n> lives=<n> score=<n>           the level was cleared (exit 0)
//   unfinished frames=<n> lives=<n> score=<n>         the budget ran out (exit 1)
//   error <what>                                      nothing could be played (exit 2)
//   zumbo_prove <game folder> <map file> [frame budget]
#include <cstdio>
#include <cstdlib>

#include "tools/levelcheck/SelfPlay.h"

static void Report(const SelfPlayRun &sofar, void *) {
    std::printf("progress frames=%ld lives=%d\n", sofar.frames, sofar.livesLost);
    std::fflush(stdout);
}

int main(int argc, char **argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: zumbo_prove <game folder> <map file> [frame budget]\n");
        return 2;
    }
    const long budget = argc > 3 ? std::atol(argv[3]) : SELFPLAY_BUDGET;
    if (!SelfPlay_LoadGame(argv[1])) {
        std::printf("error the game's pictures are missing\n");
        return 2;
    }
    const SelfPlayRun run = SelfPlay_PlayMap(argv[2], budget, Report, nullptr);
    SelfPlay_FreeGame();
    if (!run.loaded) {
        std::printf("error the map cannot be loaded\n");
        return 2;
    }
    std::printf("%s frames=%ld lives=%d score=%d\n", run.finished ? "finished" : "unfinished", run.frames,
                run.livesLost, run.score);
    return run.finished ? 0 : 1;
}
