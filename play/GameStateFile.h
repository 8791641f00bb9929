// A game between two frames as bytes, and back, for keeping it in a file: a header (the
// mark "ZRGS", the format's version, the size of what follows and an FNV-1a check of it),
// then the game's state as this build lays it out and the random generator's state.
// Plain values only: whoever resumes the game loads its pictures, level and music again.
// Needs: engine (the hasher), play (the game's state).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "play/GameState.h"

// The version of the layout below the header. Any change to a module's state struct
// changes what the bytes mean: raise it, and the size the build checks in the .cpp.
constexpr uint32_t GAME_STATE_FILE_VERSION = 1;

std::vector<uint8_t> GameStateFile_Write(const GameState &game, uint32_t randomState);

// False, with the reason in *why, unless the bytes are a game this build kept: too short,
// not such a file, another version, a size or check that does not match (a damaged or
// cut file), or a value no game reaches (a bat kind, a cartridge slot, a ball kind or a
// level out of range, a bat or wheel position that is not a number). *game and
// *randomState are changed only on success.
bool GameStateFile_Read(const uint8_t *bytes, size_t size, GameState *game, uint32_t *randomState,
                        std::string *why);
