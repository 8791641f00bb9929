// The self-playing check: a level started as a game starts it, then played frame by
// frame as the attract run plays (the game's own steering, random gun shots), with the
// pictures drawn into the headless draw list and thrown away. A lost game restarts the
// level, counting the life; the run ends when the level is finished or the budget spent.
#include "tools/levelcheck/SelfPlay.h"

#include "audio/Music.h"
#include "engine/KGraphic.h"
#include "engine/KMiscTools.h"
#include "engine/platform/Headless.h"
#include "level/BrickWall.h"
#include "level/LevelFile.h"
#include "play/Balls.h"
#include "play/GameLoop.h"
#include "play/Player.h"
#include "play/Scene.h"
#include "play/Sprites.h"
#include "shell/glue/Screen.h"
#include "shell/glue/Surfaces.h"

// One frame of the game loop as an attract run plays it, without the input, the
// drawing's pixels and the flip.
static void PlayFrame(SelfPlayRun &run) {
    if (MainGame_IsGameOver()) {
        run.livesLost += 1;
        MainGame_StartLevel(false);
    }
    MainGame_PlayFrame(false);
    Headless::clearDrawList();
}

void SelfPlay_PrintStanding(FILE *out) {
    for (const Ball &b : allBalls)
        if (b.active)
            std::fprintf(out, "         ball at (%g, %g) moving (%g, %g)\n", b.x, b.y, b.vx, b.vy);
    for (int i = 0; i < MAX_BRICKS; i++) {
        const Brick &b = WallOfBricks[i];
        if (b.explodeTick > 0)
            std::fprintf(out, "         brick %3d explodes: tick %d frame %d, %d\n", i, b.explodeTick,
                         b.explodeSrcX, b.explodeSrcY);
        if (b.present && b.visible == 1 && b.strength < STRENGTH_NOT_REQUIRED)
            std::fprintf(out, "         brick %3d at (%g, %g)-(%g, %g) strength %d hits %d\n", i, b.left, b.top,
                         b.right, b.bottom, b.strength, b.hits);
    }
}

// Plays the level just loaded into the wall.
static SelfPlayRun PlayLoaded(long budget, SelfPlayProgress progress, void *context) {
    SelfPlayRun run = {};
    run.loaded = true;
    MainGame_StartLevel(true);
    for (run.frames = 0; run.frames < budget; run.frames++) {
        if (Level_IsLevelFinished()) {
            run.finished = true;
            if (playerInfo.timeBonus >= 0)
                playerInfo.score += playerInfo.timeBonus;
            break;
        }
        PlayFrame(run);
        if (progress && run.frames > 0 && run.frames % SELFPLAY_REPORT_EVERY == 0) {
            run.score = playerInfo.score;
            progress(run, context);
        }
    }
    run.score = playerInfo.score;
    return run;
}

static void FreeLevel() {
    MainGame_FreeLevel();
    FreeMusic();
}

SelfPlayRun SelfPlay_PlayLevel(long level, long budget, SelfPlayProgress progress, void *context) {
    Player_ResetPlayer();
    gCurrentLevel = static_cast<int32_t>(level);
    if (!Level_LoadLevelFromIndex(level))
        return SelfPlayRun{};
    const SelfPlayRun run = PlayLoaded(budget, progress, context);
    FreeLevel();
    return run;
}

SelfPlayRun SelfPlay_PlayMap(const char *mapPath, long budget, SelfPlayProgress progress, void *context) {
    Player_ResetPlayer();
    gCurrentLevel = 1;
    if (!Level_LoadLevel(mapPath))
        return SelfPlayRun{};
    const SelfPlayRun run = PlayLoaded(budget, progress, context);
    FreeLevel();
    return run;
}

bool SelfPlay_LoadGame(const char *folder) {
    Headless::reset();
    KGraphic::setScreenSize(kScreenWidth, kScreenHeight, kScreenDepth);
    KMiscTools::setBaseFolder(folder);
    Sprites_Load();
    if (!MainGame_LoadGraphics() || !MainGame_LoadMonkeys()) {
        std::fprintf(stderr, "the game's pictures are missing in %s\n", folder);
        return false;
    }
    gSelfRunningDemo = true;
    return true;
}

void SelfPlay_FreeGame() {
    MainGame_FreeGame();
    Sprites_Free();
}
