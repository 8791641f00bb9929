// Fuzzes a shared level set as `--levels` reads it: a folder holding a zumbo.ini and
// the maps it names, all made from the input, then the command line's look at it, the
// catalogue, the level count the menu bounds its chooser by, and every level the
// catalogue lists loaded with its island as a game starts it.
// The input is the INI text, then any number of files, each after a line "==<name>":
// written as maps/<name> when the name is a plain file name. A good map also lies just
// outside maps/ and outside the set, where a name that climbs out would find it.
// Promises checked: the folder is taken exactly when its zumbo.ini is there, and a level
// loads only from a regular file right inside maps/.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/KGraphic.h"
#include "engine/platform/Headless.h"
#include "level/BrickWall.h"
#include "level/LevelFile.h"
#include "shell/entry/CommandLine.h"
#include "shell/glue/Vuz.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/Bmp.h"
#include "tests/support/GameReset.h"
#include "tests/support/LevelMap.h"

namespace fs = std::filesystem;

static const int kLevelsTried = 48;   // more than any set the editor exports

static std::string setFolder() { return fuzz::Folder().file("set"); }

// A name the harness may write as a file in maps/: letters, digits, '.', '-', '_'.
static bool PlainName(const std::string &name) {
    if (name.empty() || name.size() > 64 || name == "." || name == "..")
        return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_')
            return false;
    return true;
}

// Writes the set's files from the input; true when it holds a zumbo.ini.
static bool WriteSet(const uint8_t *data, size_t size) {
    const std::string text(reinterpret_cast<const char *>(data), size);
    std::error_code ec;
    fs::remove_all(setFolder(), ec);
    fs::create_directories(setFolder() + "/maps");
    const testsupport::Bytes good = testsupport::MapBuilder().bytes();
    fuzz::Folder().write("set/outside.map", good.data(), good.size());

    size_t at = text.find("\n==");
    const bool hasIni = text.compare(0, 2, "==") != 0;
    if (hasIni)
        fuzz::Folder().write("set/zumbo.ini", data, std::min(at, size));
    else
        at = 0;
    while (at < size) {
        const size_t nameStart = text.find("==", at) + 2;
        const size_t nameEnd = std::min(text.find('\n', nameStart), size);
        const size_t next = std::min(text.find("\n==", nameEnd), size);
        const std::string name = text.substr(nameStart, nameEnd - nameStart);
        const size_t bodyStart = std::min(nameEnd + 1, next);
        if (PlainName(name))
            fuzz::Folder().write("set/maps/" + name, data + bodyStart, next - bodyStart);
        at = next;
    }
    return hasIni;
}

// The catalogue's name for level n, as the game reads it.
static std::string MapName(int n) {
    char key[16], name[LEVEL_NAME_SIZE] = "";
    std::snprintf(key, sizeof(key), "L%d", n);
    Vuz_GetMessageString("LEVELS", key, name, sizeof(name));
    name[sizeof(name) - 1] = 0;
    return name;
}

static bool RightInsideMaps(const std::string &name) {
    std::error_code ec;
    const fs::path file = fs::path(setFolder()) / "maps" / name;
    const fs::path maps = fs::canonical(fs::path(setFolder()) / "maps", ec);
    return fs::is_regular_file(file, ec) && fs::canonical(file, ec).parent_path() == maps;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    Headless::reset();
    KGraphic::setScreenSize(800, 600, 16);
    KMiscTools::setMessageBoxHook(testsupport::IgnoreMessage);
    const fuzz::GameFolder &game = fuzz::Folder();
    const testsupport::Bytes sheet = testsupport::bmp24(64, 32, [](int, int) { return testsupport::Rgb{9, 90, 9}; });
    const testsupport::Bytes island = testsupport::bmp24(16, 12, [](int, int) { return testsupport::Rgb{90, 9, 9}; });
    for (int k = 1; k <= BRICK_SHEETS; k++)
        game.write("data/levels/bricks/planche" + std::to_string(k) + ".bmp", sheet.data(), sheet.size());
    for (const char *name : {"island1.bmp", "beach.bmp", "herbe.bmp"})
        game.write(std::string("data/levels/islands/") + name, island.data(), island.size());
    const testsupport::Bytes good = testsupport::MapBuilder().bytes();
    game.write("outside.map", good.data(), good.size());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const bool hasIni = WriteSet(data, size);
    const std::string folder = setFolder();
    const char *argv[] = {"zumbo", "--levels", folder.c_str()};
    ZumboOptions options;
    FUZZ_CHECK((CommandLine_Parse(3, argv, &options) == -1) == hasIni);
    if (!hasIni)
        return 0;

    Vuz_UseLevelSet(options.levels.c_str());
    const int32_t count = std::max<int32_t>(1, static_cast<int32_t>(Vuz_GetIniValue("levelcount")));
    for (int n = -1; n <= std::min(count, kLevelsTried) + 1; n++) {
        if (!Level_LoadLevelFromIndex(n))
            continue;
        FUZZ_CHECK(RightInsideMaps(MapName(n)));
        if (Level_LoadIslands(0))
            Level_InitBrickWall(0);
    }
    Vuz_UseLevelSet("");
    Headless::clearMessages();
    return 0;
}
