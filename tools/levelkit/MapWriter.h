// The level map file: a checked level plan written as the game's fixed-size,
// little-endian record of physics, file names and 200 brick slots.
// Needs: the level plan, tools/forge/common (the brick designs), level/LevelFile.h (the
// record's layout).
#pragma once
#include "level/LevelFile.h"
#include "tools/levelkit/LevelSource.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace forge {

// The game's own record, written field by field so the bytes do not depend on the host.
constexpr size_t kMapSize = LEVEL_FILE_SIZE;
constexpr size_t kNameSize = LEVEL_NAME_SIZE;
constexpr size_t kBrickRecordSize = sizeof(Brick);
constexpr size_t kBrickSlots = MAX_BRICKS;
constexpr size_t kIslandOffset = offsetof(LevelData, islandFile);
constexpr size_t kBricksFileOffset = offsetof(LevelData, bricksFile);
constexpr size_t kMusicOffset = offsetof(LevelData, musicFile);
constexpr size_t kGrassOffset = offsetof(LevelData, grassFile);
constexpr size_t kBricksOffset = offsetof(LevelData, bricks);

constexpr const char *kBricksFileName = "briks1.bmp";
constexpr const char *kGrassFileName = "herbe.bmp";

// The map bytes of a level whose plan passed checkLevel.
std::vector<uint8_t> buildMap(const LevelPlan &plan);

// True when the file at `path` is a level map: a map's size, its four file names each
// ended within its field (a text, such as a level source, holds no such zero bytes).
bool isLevelMap(const std::string &path);

} // namespace forge
