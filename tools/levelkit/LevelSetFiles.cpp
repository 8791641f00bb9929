// A level set written out: every map first, the catalogue last, so a set that is cut
// short never lists a map it does not hold.
#include "tools/levelkit/LevelSetFiles.h"
#include "tools/levelkit/AtomicFile.h"
#include "tools/levelkit/LevelRules.h"
#include "tools/levelkit/MapWriter.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace forge {

namespace fs = std::filesystem;

bool writeInFolder(const std::string &path, const void *data, size_t size, std::ostream &log) {
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    if (writeFileAtomically(path, data, size))
        return true;
    log << path << ": cannot write\n";
    return false;
}

std::string mapFileName(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "level%02d.map", number);
    return name;
}

std::string iniText(const std::vector<std::string> &maps) {
    // The game finds "[LEVELS]" and then the first "L<n>=" after it anywhere in the
    // text, so no line may hold another key's text: the only lines after the header
    // are the level keys themselves, and no map name contains '='.
    std::string text = "[DATA]\nlevelcount=" + std::to_string(maps.size()) + "\n[LEVELS]\n";
    for (size_t i = 0; i < maps.size(); ++i)
        text += "L" + std::to_string(i + 1) + "=" + maps[i] + "\n";
    return text;
}

std::vector<std::string> levelSources(const std::string &folder) {
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto &e : fs::directory_iterator(folder, ec))
        if (e.is_regular_file() && e.path().extension() == kLevelSourceExtension)
            files.push_back(e.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

bool compileLevels(const std::vector<std::string> &sources, std::vector<LevelPlan> &plans, std::ostream &log) {
    plans.assign(sources.size(), LevelPlan{});
    bool sound = true;
    for (size_t i = 0; i < sources.size(); ++i) {
        std::string error;
        if (!loadLevelFile(sources[i], plans[i], error)) {
            log << error << "\n";
            sound = false;
            continue;
        }
        for (const std::string &e : checkLevel(plans[i])) {
            log << e << "\n";
            sound = false;
        }
    }
    return sound;
}

bool writeLevelSet(const std::vector<LevelPlan> &plans, const std::string &folder, const std::string &mapsFolder,
                   std::ostream &log) {
    const fs::path set(folder);
    std::vector<std::string> maps;
    for (size_t i = 0; i < plans.size(); ++i) {
        maps.push_back(mapFileName(static_cast<int>(i) + 1));
        const std::vector<uint8_t> bytes = buildMap(plans[i]);
        if (!writeInFolder((set / mapsFolder / maps.back()).string(), bytes.data(), bytes.size(), log))
            return false;
    }
    const std::string ini = iniText(maps);
    return writeInFolder((set / kIniName).string(), ini.data(), ini.size(), log);
}

} // namespace forge
