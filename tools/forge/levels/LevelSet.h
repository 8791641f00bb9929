// The game's own level set: every source of a folder compiled in file-name order into
// data/levels/maps, the level list in zumbo.ini, and the help page.
// Needs: tools/levelkit (reading, checking and writing levels and level sets).
#pragma once
#include "tools/levelkit/LevelSetFiles.h"

#include <ostream>
#include <string>
#include <vector>

namespace forge {

constexpr const char *kMapsFolder = "data/levels/maps";
constexpr const char *kHelpPage = "data/help/english/index.html";

// Compiles every level of `sourceFolder` and writes the set into `gameFolder`.
// Nothing is written when any level has a fault; each fault goes to `log`.
bool forgeLevels(const std::string &sourceFolder, const std::string &gameFolder, std::ostream &log);

} // namespace forge
