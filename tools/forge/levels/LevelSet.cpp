// Compiles the level folder into the game folder. All levels are checked before a
// single file is written, so a faulty source never leaves half a set behind.
#include "tools/forge/levels/LevelSet.h"
#include "tools/forge/levels/HelpPage.h"

#include <filesystem>

namespace forge {

namespace fs = std::filesystem;

bool forgeLevels(const std::string &sourceFolder, const std::string &gameFolder, std::ostream &log) {
    const std::vector<std::string> sources = levelSources(sourceFolder);
    if (sources.empty()) {
        log << sourceFolder << ": no level sources (*" << kLevelSourceExtension << ")\n";
        return false;
    }
    std::vector<LevelPlan> plans;
    if (!compileLevels(sources, plans, log) || !writeLevelSet(plans, gameFolder, kMapsFolder, log))
        return false;
    const std::string help = helpPageHtml(static_cast<int>(plans.size()));
    return writeInFolder((fs::path(gameFolder) / kHelpPage).string(), help.data(), help.size(), log);
}

} // namespace forge
