// A throw-away game folder for tests: its own zumbo.ini copy and a data folder whose
// entries link to the generated data, so a test may write al.raw, prefvol.raw,
// highscores.raw and data/fullscreen.stt without touching the player's files.
#pragma once
#include <filesystem>
#include <string>

#include "tests/support/TempFolder.h"

namespace testsupport {

class GameDir {
public:
    // source: the generated game folder (ZUMBO_TEST_GAME_DIR by default).
    explicit GameDir(const std::string &source = ZUMBO_TEST_GAME_DIR) {
        namespace fs = std::filesystem;
        std::error_code ec;
        if (!folder_.ok())
            return;
        fs::create_directories(file("data"), ec);
        if (fs::exists(source + "/zumbo.ini"))
            fs::copy_file(source + "/zumbo.ini", file("zumbo.ini"), ec);
        if (!fs::is_directory(source + "/data"))
            return;
        for (const auto &e : fs::directory_iterator(source + "/data")) {
            const std::string name = e.path().filename().string();
            if (name == "fullscreen.stt" || name[0] == '.')
                continue;
            fs::create_symlink(e.path(), file("data/" + name), ec);
        }
    }

    bool ok() const { return folder_.ok(); }
    const std::string &path() const { return folder_.path(); }
    std::string file(const std::string &relative) const { return folder_.file(relative); }

private:
    TempFolder folder_;
};

} // namespace testsupport
