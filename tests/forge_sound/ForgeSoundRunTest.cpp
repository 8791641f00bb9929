// Running the sound forge itself: a second run into another folder writes the same bytes
// as the build did, and a run that cannot do its work says so in its exit status.
#include "tests/support/TempFolder.h"
#include "tests/support/ToolRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

const std::string kGameAudio = std::string(ZUMBO_TEST_GAME_DIR) + "/data/audio";

using testsupport::TempFolder;
using testsupport::filesBelow;

int runForge(const std::string &game, const std::string &tunes) {
    return testsupport::runTool(FORGE_SOUND_TOOL, {game, tunes});
}

} // namespace

TEST(ForgeSoundRun, ASecondRunWritesTheSameBytesAsTheBuild) {
    if (!fs::is_directory(kGameAudio))
        GTEST_FAIL() << kGameAudio << " is missing: build the forge_sound_forged (or data) target first";
    TempFolder again;
    ASSERT_EQ(runForge(again.path(), FORGE_SOUND_TUNES), 0);
    const auto built = filesBelow(kGameAudio);
    const auto rerun = filesBelow(again.path() + "/data/audio");
    ASSERT_FALSE(rerun.empty());
    for (const auto &[name, bytes] : rerun) {
        const auto it = built.find(name);
        ASSERT_NE(it, built.end()) << name << " is not in the game folder";
        EXPECT_TRUE(it->second == bytes) << name << " differs between two runs";
    }
}

TEST(ForgeSoundRun, FailsWhenItCannotReadTheTunesOrWriteTheFolder) {
    TempFolder game;
    EXPECT_NE(runForge(game.path(), game.path() + "/no-such-folder"), 0);
    // A plain file where the data folder should be.
    TempFolder blocked;
    { std::ofstream(blocked.path() + "/data") << "not a folder"; }
    EXPECT_NE(runForge(blocked.path(), FORGE_SOUND_TUNES), 0);
}
