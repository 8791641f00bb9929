// One game or attract run: loading, the fixed-step frame loop, finished levels and the
// level change behind the panel doors, lost lives, pause, the highest level reached in
// "al.raw", and the closing doors with the music fade at the end.
#include "play/GameLoop.h"

#include <cstring>

#include "audio/Music.h"
#include "audio/Sound.h"
#include "engine/KGraphic.h"
#include "engine/KInput.h"
#include "engine/KMiscTools.h"
#include "engine/KRandom.h"
#include "engine/KTrace.h"
#include "engine/KWindow.h"
#include "engine/StateHash.h"
#include "frontend/GameOver.h"
#include "frontend/HighScreen.h"
#include "frontend/Menu.h"
#include "level/BrickWall.h"
#include "level/Collisions.h"
#include "level/LevelFile.h"
#include "play/Balls.h"
#include "play/Bonus.h"
#include "play/FrameUpdate.h"
#include "play/GameState.h"
#include "play/Gun.h"
#include "play/Player.h"
#include "play/Scene.h"
#include "play/Sprites.h"
#include "shell/glue/GameInput.h"
#include "shell/glue/PlayerFiles.h"
#include "shell/glue/Pointer.h"
#include "shell/glue/Surfaces.h"
#include "shell/glue/Vuz.h"

int32_t gMaxLevel = 1;
int32_t gAllowLevel = 1;

static const int kFadeFrames = 40;
static const int kEventPumpsPerFrame = 11;
static const int kAttractFireChance = 150;
static const int kAttractFireHit = 5;
static const short kAttractLabelX = 606, kAttractLabelY = 539;

static void (*frameShown)();

void MainGame_FreeLevel() {
    Level_FreeBricks();
    delete surf_Herbe;
    surf_Herbe = nullptr;
    delete surf_island;
    surf_island = nullptr;
}

// The game's and the level's pictures; the panel doors stay for the screens that end a game.
static void FreeGamePictures() {
    MainGame_FreeGraphics();
    MainGame_FreeLevel();
}

static void FreePanel() {
    delete surf_LeftPanel;
    surf_LeftPanel = nullptr;
}

void MainGame_FreeGame() {
    FreeGamePictures();
    FreePanel();
}

void MainGame_StartLevel(bool fullRestart) {
    if (fullRestart) {
        std::memset(cartouche, 0, sizeof(cartouche));
        std::memset(bullet, 0, sizeof(bullet));
        std::memset(cartanimX, 0, sizeof(cartanimX));
        std::memset(cartanimY, 0, sizeof(cartanimY));
    }
    Player_ResetStatus();
    if (fullRestart)
        Level_RestoreLevel();
    Bonus_ResetBonus();
    gGameIsReallyOver = false;
    InitTheBalls();
}

static void DrawGrabbed(KGraphic *grabbed) {
    if (grabbed)
        BlitSurface(grabbed, 0, 0, static_cast<short>(grabbed->pictureWidth),
                    static_cast<short>(grabbed->pictureHeight), 0, 0);
}

bool MainGame_LoadLevel(long level) {
    MainGame_FreeLevel();
    Player_ResetStatus();
    KGraphic *grabbed = GrabFrontBuffer();
    MainGame_SlideDoors(kDoorsOpen, kDoorsShut, [&] { DrawGrabbed(grabbed); }, [](int offset) {
        if (offset == kDoorsOpen)
            KTrace_Mark("game's first frame");
    });
    delete grabbed;
    Level_LoadLevelFromIndex(level);
    if (!Level_LoadIslands(0))
        return false;
    Level_InitBrickWall(0);
    MainGame_StartLevel(true);
    MainGame_SlideDoors(kDoorsShut, kDoorsOpen, MainGame_BlitGame);
    return true;
}

// The game needs only that no ball is left in play; the wall has no say here.
bool MainGame_IsGameOver() {
    for (const Ball &b : allBalls)
        if (b.active)
            return false;
    return true;
}

void MainGame_SaveHigherLevel(long level) {
    if (gAllowLevel >= level)
        return;
    PlayerFiles_WriteHighestLevel(static_cast<int32_t>(level));
}

bool MainGame_PrepareGameover() {
    const int32_t music = vol_music;
    const int32_t sample = gSampleVolume;
    float volume = music * 10.0f;
    const float step = volume / kFadeFrames;
    KGraphic *grabbed = GrabFrontBuffer();
    MainGame_SlideDoors(kDoorsFarOpen, kDoorsShut, [&] { DrawGrabbed(grabbed); }, [&](int) {
        volume -= step;
        if (volume < 0)
            volume = 0;
        Sound_SetGlobalVolumes(static_cast<short>(volume), -1);
    });
    delete grabbed;
    Sound_SetGlobalVolumes(static_cast<short>(music * 10), static_cast<short>(sample));
    return true;
}

void Do_Pause() {
    while (!KWindow::isQuit() && KInput::isPressed(KEY_P))
        ProcessEvents();
    ShowTheCursor();
    while (!KWindow::isQuit() && !KInput::isPressed(KEY_P))
        ProcessEvents();
    while (!KWindow::isQuit() && KInput::isPressed(KEY_P))
        ProcessEvents();
    HideTheCursor();
}

// Finished (or skipped with Up and F4): the time bonus scores and the next level comes,
// or after the last one the end picture and the end of the game.
static void NextLevel() {
    if (playerInfo.timeBonus >= 0)
        playerInfo.score += playerInfo.timeBonus;
    gCurrentLevel += 1;
    if (!gTrialGame)
        MainGame_SaveHigherLevel(gCurrentLevel);
    if (gCurrentLevel > gMaxLevel) {
        if (!gTrialGame)
            MainGame_ShowEnd();
        gGameIsReallyOver = true;
        return;
    }
    // A level whose island cannot be shown cannot be played: the game ends.
    if (!MainGame_LoadLevel(gCurrentLevel))
        gGameIsReallyOver = true;
}

static void LoseLife() {
    playerInfo.lives -= 1;
    if (playerInfo.lives > 0)
        MainGame_StartLevel(false);
    else
        gGameIsReallyOver = true;
}

static bool FireWanted(bool buttonDown) {
    if (gSelfRunningDemo)
        return KRandom::rand() % kAttractFireChance == kAttractFireHit;
    return buttonDown || Input_PadFire() || Input_KeyDown(KEY_SPACE);
}

void MainGame_PlayFrame(bool buttonDown) {
    if (curBat == BAT_GUN && FireWanted(buttonDown))
        MainGame_FireRequest();
    MainGame_Calculate();
    MainGame_BlitGame();
    Level_CalculateBallCollisionsOnbricks();
}

// One frame; false when Escape ends the game or the attract run has run its course.
static bool RunFrame() {
    const bool buttonDown = Input_ButtonDown();
    KeepFrameClickStart();
    if (Input_KeyDown(KEY_ESCAPE))
        return false;
    if (Level_IsLevelFinished() || (Input_KeyDown(KEY_UP) && Input_KeyDown(KEY_F4)))
        NextLevel();
    if (MainGame_IsGameOver())
        LoseLife();
    MainGame_PlayFrame(buttonDown);
    if (gSelfRunningDemo) {
        gGame.loop.attractFrames += 1;
        if (gGame.loop.attractFrames > ATTRACT_FRAMES)
            return false;
        if (surf_SpriteCollection)
            BlitTransparentSurface(surf_SpriteCollection, SpriteRects::kDemoLabel.left, SpriteRects::kDemoLabel.top,
                                   SpriteRects::kDemoLabel.right, SpriteRects::kDemoLabel.bottom, kAttractLabelX,
                                   kAttractLabelY);
    } else if (Input_KeyDown(KEY_P)) {
        Do_Pause();
    }
    for (int i = 0; i < kEventPumpsPerFrame; i++)
        ProcessEvents();
    Flip_Screen();
    if (frameShown)
        frameShown();
    return true;
}

static void EndOfGame() {
    MainGame_PrepareGameover();
    FreeGamePictures();
    FreeMusic();
    if (!LaunchHighscores(playerInfo.score)) {
        if (GameOv_LoadGfx())
            GameOv_Do();
        GameOv_FreeGfx();
    }
    FreePanel();
}

// The game's pictures, as a game loads them before its first level; none when one is missing.
static bool LoadGamePictures() {
    if (MainGame_LoadGraphics() && MainGame_LoadMonkeys())
        return true;
    MainGame_FreeGame();
    return false;
}

// The frames until the game ends, then what follows a game of its kind.
static bool PlayOn() {
    while (RunFrame() && !KWindow::isQuit() && !gGameIsReallyOver) {
    }
    if (gSelfRunningDemo || gTrialGame) {
        MainGame_FreeGame();
        return true;
    }
    EndOfGame();
    return true;
}

bool Go_MainGame(bool selfRunning) {
    gSelfRunningDemo = selfRunning;
    BallsState_Reset(gGame.balls);
    if (!LoadGamePictures())
        return false;
    KTrace_Mark("game pictures loaded");
    Player_ResetPlayer();
    gCurrentLevel = gCurrentlySelectedLevel;
    if (!MainGame_LoadLevel(gCurrentLevel)) {
        MainGame_FreeGame();
        return false;
    }
    MainGame_StartLevel(true);
    gGame.loop.attractFrames = 0;
    return PlayOn();
}

bool Go_ResumeGame(const GameState &kept, uint32_t randomState) {
    if (!LoadGamePictures())
        return false;
    if (!Level_LoadLevelFromIndex(kept.loop.gCurrentLevel) || !Level_LoadIslands(0)) {
        MainGame_FreeGame();
        return false;
    }
    Level_InitBrickWall(0);
    gGame = kept;
    KRandom::setState(randomState);
    return PlayOn();
}

void MainGame_SetFrameShown(void (*shown)()) { frameShown = shown; }

void GameLoopState_Reset(GameLoopState &s) { s = GameLoopState(); }

void GameLoopState_Hash(const GameLoopState &s, StateHash &h) {
    h.add(s.gCurrentLevel);
    h.add(s.gGameIsReallyOver);
}
