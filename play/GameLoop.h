// One game from its first level to its end: the frame loop, level starts and changes
// behind the panel doors, lost lives, pause, and the highest level reached.
// Needs: engine, audio (music, volumes), shell/glue (input, pointer, player files), level (the wall), play (everything of a game), frontend (the end screens).
#pragma once
#include <cstdint>

struct StateHash;

// The level in play and what kind of game this is: the game loop's part of a game's state.
struct GameLoopState {
    int32_t gCurrentLevel = 1;
    bool gGameIsReallyOver = false;
    bool gSelfRunningDemo = false;   // the attract run: it plays itself
    // A trial game (the level editor's test-play): it ends straight back to its caller when
    // its last level is cleared, its lives are lost or Escape is pressed, without the closing
    // doors, the end picture, the high scores or the game-over screen, and it never counts
    // as progress in "al.raw".
    bool gTrialGame = false;
    int32_t attractFrames = 0;       // frames the attract run has played
};

// The rules' names for these, bound to the game in play (gGame.loop).
extern int32_t &gCurrentLevel;
extern bool &gGameIsReallyOver;
extern bool &gSelfRunningDemo;
extern bool &gTrialGame;

void GameLoopState_Reset(GameLoopState &s);   // level 1, a player's game, not over
void GameLoopState_Hash(const GameLoopState &s, StateHash &h);

// The levels of the set and the highest the player has reached ("al.raw").
extern int32_t gMaxLevel;
extern int32_t gAllowLevel;

#define ATTRACT_FRAMES 2125

struct GameState;

bool Go_MainGame(bool selfRunning);
// A game kept between two frames, played on from there to its end as Go_MainGame plays:
// the game's pictures and its level's map, pictures and music are loaded again, then the
// state and the generator's are put back. False when a picture or the level cannot be
// loaded (a level the set does not have).
bool Go_ResumeGame(const GameState &kept, uint32_t randomState);
// Called after each frame of play has been shown (not the doors' frames): the game's state
// then stands between two frames, whole, and may be kept. nullptr: nothing is called.
void MainGame_SetFrameShown(void (*shown)());
// The play of one frame, once the level's turn is settled: a gun shoots when wanted (the
// attract run's at random, else on the button, the pad or Space), the game moves, its
// frame is drawn and the balls meet the bricks.
void MainGame_PlayFrame(bool buttonDown);
void MainGame_StartLevel(bool fullRestart);
bool MainGame_LoadLevel(long level);
bool MainGame_IsGameOver();
void MainGame_SaveHigherLevel(long level);
bool MainGame_PrepareGameover();
void MainGame_FreeLevel();
// Frees what a game loaded: its pictures, the level's and the panel doors. Safe to call
// again, or when nothing was loaded.
void MainGame_FreeGame();
void Do_Pause();
