// level_check: plays every level of a game folder from its start with the attract
// run's own player, headless, and prints the frames it took, the lives it lost and the
// score. A level not finished within the frame budget is marked; the exit status is 1.
//   level_check [game folder] [frame budget]
#include <cstdio>
#include <cstdlib>

#include "play/GameLoop.h"
#include "shell/glue/Vuz.h"
#include "tools/levelcheck/SelfPlay.h"

int main(int argc, char **argv) {
    const char *folder = argc > 1 ? argv[1] : ZUMBO_GAME_DIR;
    const long budget = argc > 2 ? std::atol(argv[2]) : SELFPLAY_BUDGET;
    if (!SelfPlay_LoadGame(folder))
        return 2;
    if (!Vuz_InitErrors()) {
        std::fprintf(stderr, "level_check: no zumbo.ini in %s\n", folder);
        return 2;
    }
    const long levels = Vuz_GetIniValue("levelcount");
    std::printf("level  frames  lives lost   score\n");
    int failed = 0;
    for (long level = 1; level <= levels; level++) {
        const SelfPlayRun run = SelfPlay_PlayLevel(level, budget, nullptr, nullptr);
        if (!run.loaded) {
            std::printf("%5ld  map cannot be loaded\n", level);
            failed++;
            continue;
        }
        std::printf("%5ld  %6ld  %10d  %6d%s\n", level, run.frames, run.livesLost, run.score,
                    run.finished ? "" : "  NOT FINISHED");
        if (!run.finished)
            SelfPlay_PrintStanding(stdout);
        std::fflush(stdout);
        failed += !run.finished;
    }
    std::printf("%d of %ld levels finished within %ld frames\n", static_cast<int>(levels) - failed, levels, budget);
    SelfPlay_FreeGame();
    return failed ? 1 : 0;
}
