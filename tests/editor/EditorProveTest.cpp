// "Prove it" in the background: the child's progress is read while it runs, its result
// taken when it ends; a child that dies early or cannot start is a failure, a running one
// can be stopped; and the real prover plays the level as zumbo_prove does from a terminal.
#include "tests/editor/EditorFixtures.h"
#include "tests/support/TempFolder.h"
#include "tools/editor/EditorProve.h"
#include "tools/levelkit/MapWriter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <signal.h>
#include <sys/stat.h>
#include <thread>

using testsupport::TempFolder;

namespace {

// A stand-in prover: a shell script with the given body.
std::string fakeProver(const TempFolder &dir, const std::string &name, const std::string &body) {
    const std::string path = dir.file(name);
    testsupport::writeFileText(path, "#!/bin/sh\n" + body);
    chmod(path.c_str(), 0755);
    return path;
}

// Polls until the run is over, its output ended and the child reaped (or a few seconds
// pass); each state seen is kept. The last line may come a poll before the end.
std::vector<EditorProve> pollToEnd(EditorProve &prove) {
    std::vector<EditorProve> seen;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (prove.pipe >= 0 && std::chrono::steady_clock::now() < until) {
        Editor_ProvePoll(prove);
        seen.push_back(prove);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return seen;
}

} // namespace

TEST(EditorProve, ProgressIsReadWhileTheChildRunsAndItsResultAtTheEnd) {
    TempFolder dir;
    const std::string prover = fakeProver(dir, "prover",
                                          "test -f \"$2\" || exit 3\n"
                                          "echo 'progress frames=2000 lives=0'\nsleep 0.3\n"
                                          "printf 'progress frames=4000 li'\nsleep 0.2\nprintf 'ves=1\\n'\nsleep 0.2\n"
                                          "echo 'finished frames=5120 lives=1 score=870'\n");
    EditorProve prove;
    ASSERT_TRUE(Editor_ProveStart(prove, prover, dir.path(), editortest::soundLevel(), 7));
    const std::string map = prove.mapPath;
    EXPECT_TRUE(std::filesystem::exists(map));
    EXPECT_EQ(testsupport::readFileBytes(map), forge::buildMap(editortest::soundLevel())) << "the level's map, whole";
    const std::vector<EditorProve> seen = pollToEnd(prove);
    bool sawFirst = false, sawSecond = false;
    for (const EditorProve &p : seen) {
        sawFirst |= p.state == PROVE_RUNNING && p.frames == 2000 && p.livesLost == 0;
        sawSecond |= p.state == PROVE_RUNNING && p.frames == 4000 && p.livesLost == 1;
    }
    EXPECT_TRUE(sawFirst);
    EXPECT_TRUE(sawSecond) << "a line written in two pieces is read whole";
    EXPECT_EQ(prove.state, PROVE_FINISHED);
    EXPECT_EQ(prove.frames, 5120);
    EXPECT_EQ(prove.livesLost, 1);
    EXPECT_EQ(prove.score, 870);
    EXPECT_EQ(prove.child, -1);
    EXPECT_FALSE(std::filesystem::exists(map)) << "the map handed to the child is removed";
    EXPECT_TRUE(prove.mapPath.empty()) << "and forgotten: a later stop removes nothing of that name";
    EXPECT_EQ(Editor_ProveText(prove, 7), "proven: finished in 5120 frames, 1 life lost, score 870");
    EXPECT_EQ(Editor_ProveText(prove, 8), "proven: finished in 5120 frames, 1 life lost, score 870 (before the last change)");
}

TEST(EditorProve, EveryOtherEndIsSaidAsItIs) {
    TempFolder dir;
    struct Case {
        const char *what;
        std::string body;
        EditorProveState state;
        const char *text;
    };
    const Case cases[] = {
        {"budget spent", "echo 'unfinished frames=200000 lives=9 score=40'\nexit 1\n", PROVE_UNFINISHED,
         "not proven: unfinished after 200000 frames, 9 lives lost"},
        {"child's own error", "echo 'error the map cannot be loaded'\nexit 2\n", PROVE_FAILED,
         "prove it failed: the map cannot be loaded"},
        {"child dies early", "echo 'progress frames=2000 lives=0'\nkill -9 $$\n", PROVE_FAILED,
         "prove it failed: the self-playing check stopped before it ended"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EditorProve prove;
        ASSERT_TRUE(Editor_ProveStart(prove, fakeProver(dir, "p", c.body), dir.path(), editortest::soundLevel(), 1));
        pollToEnd(prove);
        EXPECT_EQ(prove.state, c.state);
        EXPECT_EQ(Editor_ProveText(prove, 1), c.text);
    }
    EditorProve missing;
    EXPECT_FALSE(Editor_ProveStart(missing, dir.file("no-such-prover"), dir.path(), editortest::soundLevel(), 1));
    EXPECT_EQ(missing.state, PROVE_FAILED);
    EXPECT_NE(Editor_ProveText(missing, 1).find("could not be started"), std::string::npos);
}

TEST(EditorProve, ARunningChildIsStoppedAndForgotten) {
    TempFolder dir;
    EditorProve prove;
    ASSERT_TRUE(Editor_ProveStart(prove, fakeProver(dir, "slow", "echo 'progress frames=2000 lives=0'\nexec sleep 60\n"),
                                  dir.path(), editortest::soundLevel(), 1));
    const pid_t child = prove.child;
    const std::string map = prove.mapPath;
    Editor_ProvePoll(prove);
    Editor_ProveStop(prove);
    EXPECT_EQ(prove.state, PROVE_IDLE);
    EXPECT_EQ(prove.child, -1);
    EXPECT_NE(kill(child, 0), 0) << "the child is gone";
    EXPECT_FALSE(std::filesystem::exists(map));
    EXPECT_EQ(Editor_ProveText(prove, 1), "");
}

TEST(EditorProve, TheRealProverPlaysTheLevelAsFromATerminal) {
    forge::LevelPlan plan;
    std::string error;
    ASSERT_TRUE(forge::loadLevelFile(editortest::shippedSources().front(), plan, error)) << error;
    EditorProve prove;
    ASSERT_TRUE(Editor_ProveStart(prove, ZUMBO_PROVE_TOOL, ZUMBO_TEST_GAME_DIR, plan, 1));
    pollToEnd(prove);
    ASSERT_EQ(prove.state, PROVE_FINISHED) << Editor_ProveText(prove, 1);
    EXPECT_GT(prove.frames, 0);

    const std::string command = std::string(ZUMBO_PROVE_TOOL) + " " + ZUMBO_TEST_GAME_DIR + " " +
                                editortest::forgedMap(1) + " | tail -n 1";
    FILE *p = popen(command.c_str(), "r");
    ASSERT_NE(p, nullptr);
    char line[128] = "";
    ASSERT_NE(fgets(line, sizeof line, p), nullptr);
    pclose(p);
    char expected[128];
    std::snprintf(expected, sizeof expected, "finished frames=%ld lives=%d score=%d\n", prove.frames, prove.livesLost,
                  prove.score);
    EXPECT_STREQ(line, expected);
}
