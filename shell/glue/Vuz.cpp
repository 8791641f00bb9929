// Configuration glue: the game's one INI reader, the path functions, the game folder of
// an installed game, and the level set in use.
#include "shell/glue/Vuz.h"

#include <cstdio>
#include <string>
#include <unistd.h>

#include "engine/KIniReader.h"
#include "engine/KMiscTools.h"

KIniReader kini;

static const char kCatalogue[] = "zumbo.ini";
static const char kInstalledData[] = "/../share/games/zumborumble";   // from the program's folder
static const char kMapsFolder[] = "data\\levels\\maps\\";
static const char kSetMapsFolder[] = "/maps/";

static bool installed = false;
static std::string levelSet;      // "" : the game's own levels
static char mapPath[K_MAX_PATH];

bool Vuz_InitErrors() {
    if (levelSet.empty())
        return kini.setIni(KMiscTools::makeFilePath(kCatalogue));
    return kini.setIni((levelSet + "/" + kCatalogue).c_str());
}

bool Vuz_GetMessageString(const char *section, const char *key, char *dst, long len) {
    return kini.getString(section, key, dst, len);
}

long Vuz_GetIniValue(const char *key) {
    return kini.getValue("DATA", key);
}

char *Vuz_MakeFilePath(const char *path) {
    return KMiscTools::makeFilePath(path);
}

// The data of an installed game lies apart from its program; a build folder, or a copy
// someone unpacked to play from, holds both together.
bool Vuz_FindGameFolder() {
    const std::string data = std::string(KMiscTools::currentFilePath) + kInstalledData;
    const std::string catalogue = data + "/" + kCatalogue;
    installed = KMiscTools::currentFilePath[0] && access(catalogue.c_str(), R_OK) == 0;
    if (installed) {
        char real[4096];
        KMiscTools::setBaseFolder(realpath(data.c_str(), real) ? real : data.c_str());
    }
    return installed;
}

bool Vuz_Installed() { return installed; }

bool Vuz_UseLevelSet(const char *folder) {
    levelSet = folder ? folder : "";
    while (levelSet.size() > 1 && levelSet.back() == '/')
        levelSet.pop_back();
    return Vuz_InitErrors();
}

const char *Vuz_LevelSetFolder() { return levelSet.c_str(); }

const char *Vuz_LevelSetName() {
    const size_t slash = levelSet.rfind('/');
    return slash == std::string::npos ? levelSet.c_str() : levelSet.c_str() + slash + 1;
}

// A name too long for the path would be cut into the name of another file: none then.
char *Vuz_MakeMapPath(const char *mapName) {
    if (!mapName)
        return nullptr;
    if (levelSet.empty()) {
        char relative[K_MAX_PATH];
        const int n = std::snprintf(relative, sizeof(relative), "%s%s", kMapsFolder, mapName);
        return n >= 0 && n < static_cast<int>(sizeof(relative)) ? KMiscTools::makeFilePath(relative) : nullptr;
    }
    const int n = std::snprintf(mapPath, sizeof(mapPath), "%s%s%s", levelSet.c_str(), kSetMapsFolder, mapName);
    return n >= 0 && n < static_cast<int>(sizeof(mapPath)) ? mapPath : nullptr;
}
