// A level played from its start by the attract run's own player, headless and as fast
// as the machine goes: the frames it took, the lives it lost and the score. level_check
// plays every level of a game folder this way; zumbo_prove plays the one map the level
// editor hands it.
// Needs: the game's rules (level, play, shell/glue) on the headless engine.
#pragma once
#include <cstdio>

#define SELFPLAY_BUDGET 200000L      // frames a level may take before it counts as not finished
#define SELFPLAY_REPORT_EVERY 2000L  // frames between two progress reports

struct SelfPlayRun {
    bool loaded;
    bool finished;
    long frames;
    int livesLost;
    int score;
};

// Called every SELFPLAY_REPORT_EVERY frames of a run.
typedef void (*SelfPlayProgress)(const SelfPlayRun &sofar, void *context);

// The game's pictures from `folder` (the game folder: data/ beside it), on a fresh
// headless engine. False, said on standard error, when they are missing.
bool SelfPlay_LoadGame(const char *folder);
void SelfPlay_FreeGame();

// Level `level` of the catalogue in use, or the map file at `mapPath`.
SelfPlayRun SelfPlay_PlayLevel(long level, long budget, SelfPlayProgress progress, void *context);
SelfPlayRun SelfPlay_PlayMap(const char *mapPath, long budget, SelfPlayProgress progress, void *context);

// What is left of an unfinished level, for its designer: the balls in play, running
// explosions and the required bricks still standing.
void SelfPlay_PrintStanding(FILE *out);
