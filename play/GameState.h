// A game's whole state as one value: each module's part by value, plain numbers only (no
// pictures, no sounds), so that a game can be copied, kept, swapped or put back whole.
// The modules' own names (allBalls, playerInfo, WallOfBricks, gCurrentLevel...) are bound
// to their places in gGame, the game in play. The random generator is the engine's and
// stays outside: it is one sequence for the whole program.
// Needs: engine (the hasher), level (the wall), play (every module with a state).
#pragma once
#include "level/LevelFile.h"
#include "play/Balls.h"
#include "play/Bonus.h"
#include "play/FrameUpdate.h"
#include "play/Fruit.h"
#include "play/GameLoop.h"
#include "play/Gun.h"
#include "play/Player.h"
#include "play/Scene.h"

struct StateHash;

struct GameState {
    GameLoopState loop;
    PlayerState player;
    BatState bat;
    BallsState balls;
    BonusState bonus;
    FruitState fruit;
    GunState gun;
    SceneState scene;
    WallState wall;
};

extern GameState gGame;

// Every module's reset: a game before its first level.
void GameState_Reset(GameState &g);
// The fingerprint demos check, each module adding its own fields: the balls, the wall,
// the capsules, the gun, the player, the bat and the level in play. Fruit and the scene
// are not in it (fruit shows in the score it gives; the scene is looks).
void GameState_Hash(const GameState &g, StateHash &h);
