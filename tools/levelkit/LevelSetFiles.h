// The files of a level set: a folder holding the catalogue zumbo.ini and the maps it
// lists. The data forge writes the game's own set (maps in data/levels/maps), the editor
// a set a player can share (maps in maps/, beside its zumbo.ini).
// Needs: the level kit's reader, checks and map writer.
#pragma once
#include "tools/levelkit/LevelSource.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace forge {

constexpr const char *kLevelSourceExtension = ".lvl";
constexpr const char *kIniName = "zumbo.ini";
constexpr const char *kSetMapsFolder = "maps";   // a shared set's maps, beside its zumbo.ini

// The map file name of level `number` (1-based).
std::string mapFileName(int number);

// The INI text listing `maps` as levels 1..n.
std::string iniText(const std::vector<std::string> &maps);

// The level sources (*.lvl) of `folder`, sorted by name.
std::vector<std::string> levelSources(const std::string &folder);

// Reads and checks every source, in the order given; each fault goes to `log`. False
// when any source has one.
bool compileLevels(const std::vector<std::string> &sources, std::vector<LevelPlan> &plans, std::ostream &log);

// Writes a whole file atomically, making its folder first; a failure is said in `log`
// as "<path>: cannot write".
bool writeInFolder(const std::string &path, const void *data, size_t size, std::ostream &log);

// Writes level i of `plans` as <folder>/<mapsFolder>/mapFileName(i + 1), then the
// catalogue <folder>/zumbo.ini listing them; folders are made as needed and every file
// is replaced atomically. The plans must have passed the checks.
bool writeLevelSet(const std::vector<LevelPlan> &plans, const std::string &folder, const std::string &mapsFolder,
                   std::ostream &log);

} // namespace forge
