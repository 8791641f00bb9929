// Compiles the level folder into the game folder. All levels are checked before a
// single file is written, so a faulty source never leaves half a set behind.
#include "tools/forge/levels/LevelSet.h"
#include "tools/forge/levels/HelpPage.h"
#include "tools/levelkit/AtomicFile.h"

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
    const fs::path help = fs::path(gameFolder) / kHelpPage;
    std::error_code ec;
    fs::create_directories(help.parent_path(), ec);
    if (writeTextAtomically(help.string(), helpPageHtml(static_cast<int>(plans.size()))))
        return true;
    log << help.string() << ": cannot write\n";
    return false;
}

} // namespace forge
