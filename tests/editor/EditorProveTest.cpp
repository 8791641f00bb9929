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
    // The script gets a shebang and mode 0755, so it can be started directly as the prover.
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
    // Polling stops once the pipe is closed (negative) or after 20 seconds. A copy of the state is
    // kept after each poll, so a test can look for progress seen along the way.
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
    // The script exits with 3 unless its second argument is an existing file, so the map must be
    // written before the child starts. The second progress line is split over two printf calls
    // with a pause between them.
    const std::string prover = fakeProver(dir, "prover",
                                          "test -f \"$2\" || exit 3\n"
                                          "echo 'progress frames=2000 lives=0'\nsleep 0.3\n"
                                          "printf 'progress frames=4000 li'\nsleep 0.2\nprintf 'ves=1\\n'\nsleep 0.2\n"
                                          "echo 'finished frames=5120 lives=1 score=870'\n");
    EditorProve prove;
    // The 7 is the revision the run belongs to; the Editor_ProveFollow calls below compare it with
    // 7 and 8.
    ASSERT_TRUE(Editor_ProveStart(prove, prover, dir.path(), editortest::soundLevel(), 7));
    // The map path is copied now because it is cleared once the run ends.
    const std::string map = prove.mapPath;
    EXPECT_TRUE(std::filesystem::exists(map));
    EXPECT_EQ(testsupport::readFileBytes(map), forge::buildMap(editortest::soundLevel())) << "the level's map, whole";
    const std::vector<EditorProve> seen = pollToEnd(prove);
    bool sawFirst = false, sawSecond = false;
    for (const EditorProve &p : seen) {
        // The |= keeps a state once any snapshot has shown it, whichever poll that was.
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
    // The times in these texts fit 60 frames a second: 5120 frames is about 85 s, shown as 1:25;
    // 7200 is 2:00; 200000 is 55:33.
    EXPECT_EQ(Editor_ProveText(prove), "proven: cleared in 1:25 of play, 1 of the player's 3 lives lost: fair (score 870)");
    Editor_ProveFollow(prove, 7);
    EXPECT_EQ(prove.state, PROVE_FINISHED) << "its own level's result stays";
    Editor_ProveFollow(prove, 8);
    EXPECT_EQ(prove.state, PROVE_IDLE) << "the level changed: the result is gone";
    EXPECT_EQ(Editor_ProveText(prove), "");
}

// The verdict depends only on livesLost against the player's 3 lives: 0 is easy going, 2 is hard,
// and 3 means a player would lose the game.
TEST(EditorProve, AClearedLevelGetsAVerdictFromTheLivesLost) {
    const std::pair<int, const char *> cases[] = {
        {0, "proven: cleared in 2:00 of play, no life lost: easy going (score 10)"},
        {2, "proven: cleared in 2:00 of play, 2 of the player's 3 lives lost: hard (score 10)"},
        {3, "proven: cleared in 2:00 of play, 3 lives lost, the player has 3: a player would lose the game here "
            "(score 10)"},
    };
    for (const auto &[lives, text] : cases) {
        EditorProve prove;
        prove.state = PROVE_FINISHED;
        prove.frames = 7200;
        prove.livesLost = lives;
        prove.score = 10;
        EXPECT_EQ(Editor_ProveText(prove), text);
    }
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
         "not proven: the game's player could not clear it in 55:33 of play (9 lives lost)"},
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
        EXPECT_EQ(Editor_ProveText(prove), c.text);
    }
    // A prover path that does not exist makes start return false and leaves the run failed, with a
    // text saying so.
    EditorProve missing;
    EXPECT_FALSE(Editor_ProveStart(missing, dir.file("no-such-prover"), dir.path(), editortest::soundLevel(), 1));
    EXPECT_EQ(missing.state, PROVE_FAILED);
    EXPECT_NE(Editor_ProveText(missing).find("could not be started"), std::string::npos);
}

// A run is stopped two ways: explicitly, and by following a different revision. Both must end the
// child, remove its map and clear the text.
TEST(EditorProve, ARunningChildIsStoppedAndForgotten) {
    const std::pair<const char *, void (*)(EditorProve &)> stops[] = {
        {"stopped", [](EditorProve &p) { Editor_ProveStop(p); }},
        {"the level changed", [](EditorProve &p) {
             Editor_ProveFollow(p, 1);
             ASSERT_EQ(p.state, PROVE_RUNNING) << "its own level: it runs on";
             Editor_ProveFollow(p, 2);
         }},
    };
    for (const auto &[what, stop] : stops) {
        SCOPED_TRACE(what);
        TempFolder dir;
        EditorProve prove;
        // exec makes sleep take over the shell's process, so the saved pid is the process that
        // must be killed.
        ASSERT_TRUE(Editor_ProveStart(prove, fakeProver(dir, "slow", "echo 'progress frames=2000 lives=0'\nexec sleep 60\n"),
                                      dir.path(), editortest::soundLevel(), 1));
        // The pid and map path are kept before the stop, because the stop resets both.
        const pid_t child = prove.child;
        const std::string map = prove.mapPath;
        Editor_ProvePoll(prove);
        stop(prove);
        EXPECT_EQ(prove.state, PROVE_IDLE);
        EXPECT_EQ(prove.child, -1);
        // Signal 0 only checks that the process exists; a failure means it is gone and reaped.
        EXPECT_NE(kill(child, 0), 0) << "the child is gone";
        EXPECT_FALSE(std::filesystem::exists(map));
        EXPECT_EQ(Editor_ProveText(prove), "");
    }
}

// The real prover's result in the editor must equal the last line printed when the tool is run
// directly on the first forged map.
TEST(EditorProve, TheRealProverPlaysTheLevelAsFromATerminal) {
    forge::LevelPlan plan;
    std::string error;
    ASSERT_TRUE(forge::loadLevelFile(editortest::shippedSources().front(), plan, error)) << error;
    EditorProve prove;
    ASSERT_TRUE(Editor_ProveStart(prove, ZUMBO_PROVE_TOOL, ZUMBO_TEST_GAME_DIR, plan, 1));
    pollToEnd(prove);
    ASSERT_EQ(prove.state, PROVE_FINISHED) << Editor_ProveText(prove);
    EXPECT_GT(prove.frames, 0);

    // tail -n 1 keeps only the tool's final line, which is the one the editor parses.
    const std::string command = std::string(ZUMBO_PROVE_TOOL) + " " + ZUMBO_TEST_GAME_DIR + " " +
                                editortest::forgedMap(1) + " | tail -n 1";
    FILE *p = popen(command.c_str(), "r");
    ASSERT_NE(p, nullptr);
    char line[128] = "";
    ASSERT_NE(fgets(line, sizeof line, p), nullptr);
    pclose(p);
    char expected[128];
    // The expected line is rebuilt from the values the editor parsed, so any field read wrong
    // shows as a mismatch.
    std::snprintf(expected, sizeof expected, "finished frames=%ld lives=%d score=%d\n", prove.frames, prove.livesLost,
                  prove.score);
    EXPECT_STREQ(line, expected);
}
