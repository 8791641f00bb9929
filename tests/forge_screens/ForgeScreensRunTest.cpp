// The screen forge as a build step: two runs write the same files with the same bytes,
// quickly, and a run without a game folder fails instead of writing somewhere else.
#include "tests/support/TempFolder.h"
#include "tests/support/ToolRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using testsupport::filesBelow;

namespace {

// Every picture the dialog and the screens load.
const char *const kScreenFiles[] = {
    "data/general/ENGLISH/dialog.bmp",         "data/general/ENGLISH/dialogon.bmp",
    "data/sprites/tick.bmp",                   "data/general/ENGLISH/menu/menuplayoff.bmp",
    "data/general/ENGLISH/menu/playon.bmp",    "data/general/ENGLISH/menu/optionson.bmp",
    "data/general/ENGLISH/menu/quiton.bmp",    "data/sprites/lefton.bmp",
    "data/sprites/righton.bmp",                "data/general/ENGLISH/menu/optionsoff.bmp",
    "data/general/ENGLISH/menu/backon.bmp",    "data/general/ENGLISH/menu/resetscore.bmp",
    "data/sprites/vlefton.bmp",                "data/sprites/vrighton.bmp",
    "data/sprites/sleft.bmp",                  "data/sprites/sright.bmp",
    "data/sprites/progress.bmp",               "data/general/ENGLISH/menu/highscores.bmp",
    "data/general/ENGLISH/menu/backhson.bmp",  "data/sprites/policeoff.bmp",
    "data/sprites/policeon.bmp",               "data/go/gameover.bmp",
    "data/go/go1.bmp", "data/go/go2.bmp", "data/go/go3.bmp", "data/go/go4.bmp", "data/go/go5.bmp",
    "data/go/go6.bmp",                         "data/general/ENGLISH/end.jpg",
};

// Forwards the argument list unchanged, so an empty vector starts the tool with no game folder.
int runForge(const std::vector<std::string> &args) { return testsupport::runTool(FORGE_SCREENS_TOOL, args); }

// Both output folders, a and b, sit under one temporary folder. The test never creates them, so
// each run has to make its own.
TEST(ForgeScreensRun, TwoRunsWriteIdenticalBytes) {
    const testsupport::TempFolder folder;
    const fs::path base = folder.path();
    // The clock covers only the first run, so the second run and the comparison are not charged to
    // the 10-second limit.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(runForge({(base / "a").string()}), 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_EQ(runForge({(base / "b").string()}), 0);
    const auto a = filesBelow((base / "a").string()), b = filesBelow((base / "b").string());
    // Every listed file must be among the first run's outputs. The run may also write files the
    // list does not name.
    for (const char *name : kScreenFiles)
        EXPECT_EQ(a.count(name), 1u) << name << " was not written";
    // Equal sizes, together with every name of a being found in b, mean both runs wrote the same
    // set of names.
    ASSERT_EQ(a.size(), b.size());
    for (const auto &[name, bytes] : a) {
        const auto other = b.find(name);
        ASSERT_NE(other, b.end()) << name;
        // Compares the whole byte contents of each file, not only its size.
        EXPECT_TRUE(other->second == bytes) << name << " differs between runs";
    }
    EXPECT_LT(seconds, 10.0);
}

TEST(ForgeScreensRun, NeedsAGameFolder) {
    // An empty argument list must give a non-zero exit status.
    EXPECT_NE(runForge({}), 0);
}

} // namespace
