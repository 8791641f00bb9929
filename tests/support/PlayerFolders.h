// Where a test sends the player's files: an environment variable set for a scope and put
// back as it was after (the test command points XDG_DATA_HOME into the build folder, and
// a test that unset it would let the next one write into the real home), and a place
// where nothing can be written at all.
#pragma once
#include <cstdlib>
#include <string>

#include "engine/KMiscTools.h"
#include "tests/support/TempFolder.h"

namespace testsupport {

class ScopedEnv {
public:
    ScopedEnv(const char *name, const std::string &value) : name_(name) {
        const char *old = std::getenv(name);
        had_ = old != nullptr;
        if (had_)
            old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (had_)
            setenv(name_.c_str(), old_.c_str(), 1);
        else
            unsetenv(name_.c_str());
    }
    ScopedEnv(const ScopedEnv &) = delete;
    ScopedEnv &operator=(const ScopedEnv &) = delete;

private:
    std::string name_, old_;
    bool had_ = false;
};

// Neither the game's folder nor the player's own can be written: the game's folder is
// missing (under scratch) and XDG_DATA_HOME lies below a plain file. The game's folder
// goes back to gameFolder when this goes.
class NowhereToWrite {
public:
    NowhereToWrite(const std::string &scratch, const std::string &gameFolder)
        : gameFolder_(gameFolder), xdg_("XDG_DATA_HOME", BelowAPlainFile(scratch)) {
        KMiscTools::setBaseFolder((scratch + "/no/such/folder").c_str());
    }
    ~NowhereToWrite() { KMiscTools::setBaseFolder(gameFolder_.c_str()); }

private:
    static std::string BelowAPlainFile(const std::string &scratch) {
        writeFileBytes(scratch + "/plain", {1});
        return scratch + "/plain/data";
    }

    std::string gameFolder_;
    ScopedEnv xdg_;
};

} // namespace testsupport
