// Running the scene forge: it writes every picture it owns, the same bytes on every run,
// and fast enough for the build.
#include "tests/support/TempFolder.h"
#include "tests/support/ToolRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

using testsupport::filesBelow;

namespace {

// Passes the game folder as the tool's only argument.
int runForge(const std::string &game) { return testsupport::runTool(FORGE_SCENE_TOOL, {game}); }

} // namespace

TEST(ForgeSceneRun, WritesIdenticalBytesTwice) {
    const testsupport::TempFolder folderA, folderB;
    const std::string &a = folderA.path(), &b = folderB.path();
    ASSERT_TRUE(folderA.ok());
    ASSERT_TRUE(folderB.ok());
    // Only the first run is timed, so the second run and the byte comparison do not count toward
    // the 10-second limit checked at the end.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(runForge(a), 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_EQ(runForge(b), 0);
    const auto first = filesBelow(a), second = filesBelow(b);
    // This is an EXPECT, so a wrong count is reported and the per-file comparison below still
    // runs.
    EXPECT_EQ(first.size(), 18u) << "5 brick sheets, 7 islands, grass, doors, 2 balls, explosion, pointer";
    // The sizes must match first because the loop only looks up names from the first run. An extra
    // file in the second run would otherwise go unnoticed.
    ASSERT_EQ(first.size(), second.size());
    for (const auto &[name, bytes] : first) {
        ASSERT_TRUE(second.count(name)) << name;
        EXPECT_TRUE(bytes == second.at(name)) << name << " differs between runs";
        // rfind from position 0 returns 0 exactly when the name starts with "data/".
        EXPECT_EQ(name.rfind("data/", 0), 0u) << name << " written outside data/";
    }
    EXPECT_LT(seconds, 10.0);
}

TEST(ForgeSceneRun, RefusesToRunWithoutAGameFolder) {
    // Runs the tool with no arguments at all; any non-zero exit status passes.
    EXPECT_NE(testsupport::runTool(FORGE_SCENE_TOOL), 0);
}
