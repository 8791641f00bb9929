// The command line: no arguments starts the game as always; --help and --version answer
// and end; --scale and --levels are read; every mistake ends with the usage and status 2.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shell/entry/CommandLine.h"
#include "tests/support/GameDir.h"

namespace {

// One row of the table: the arguments, the status expected back, text that must appear on each
// stream, and, for a start, the options expected.
struct Case {
    std::vector<std::string> args;   // after the program's name
    int status;                      // -1: the game starts
    const char *out, *err;           // text expected on standard output / error ("" none)
    // Compared only when the game starts; 0 is what the options hold when no --scale is given.
    int scale;
    // True: options.levels must equal the set folder made below; false: it must be empty.
    bool levels;
};

TEST(CommandLine, OptionsAnswersAndMistakes) {
    testsupport::GameDir dir;
    const std::string set = dir.file("set");
    std::filesystem::create_directories(set);
    // A folder holding zumbo.ini is accepted by --levels, while dir.file("nothing") is not and
    // gives "no level set there". The table also shows --scale taking 1, 2 and 8 but refusing 0, 9
    // and "2x".
    std::ofstream(set + "/zumbo.ini") << "[DATA]\nlevelcount=1\n";
    const Case cases[] = {
        {{}, -1, "", "", 0, false},
        {{"--help"}, 0, "--scale N", "", 0, false},
        {{"--version"}, 0, "ZumboRumble ", "", 0, false},
        {{"--scale", "2"}, -1, "", "", 2, false},
        {{"--scale", "1", "--levels", set}, -1, "", "", 1, true},
        {{"--levels", set, "--scale", "8"}, -1, "", "", 8, true},
        {{"--scale"}, 2, "", "--scale takes a whole number", 0, false},
        {{"--scale", "0"}, 2, "", "--scale takes a whole number", 0, false},
        {{"--scale", "9"}, 2, "", "--scale takes a whole number", 0, false},
        {{"--scale", "2x"}, 2, "", "--scale takes a whole number", 0, false},
        {{"--levels"}, 2, "", "--levels takes a folder", 0, false},
        {{"--levels", dir.file("nothing")}, 2, "", "no level set there", 0, false},
        {{"--fullscreen"}, 2, "", "unknown option: --fullscreen", 0, false},
        {{"play"}, 2, "", "Usage: zumborumble", 0, false},
    };
    for (const Case &c : cases) {
        std::string line;
        // The program's name comes first, so argc counts it: {"--scale", "2"} gives 3.
        std::vector<const char *> argv = {"zumborumble"};
        for (const std::string &a : c.args) {
            argv.push_back(a.c_str());
            line += " " + a;
        }
        // Failures are labelled with the rebuilt line, e.g. "zumborumble --scale 2".
        SCOPED_TRACE("zumborumble" + line);
        // A fresh ZumboOptions per case, so no case sees what an earlier one parsed.
        ZumboOptions options;
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        const int status = CommandLine_Parse(static_cast<int>(argv.size()), argv.data(), &options);
        const std::string out = ::testing::internal::GetCapturedStdout();
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, c.status);
        // find("") always succeeds, so an expectation of "" is checked only by the emptiness test
        // further down.
        EXPECT_NE(out.find(c.out), std::string::npos) << out;
        EXPECT_NE(err.find(c.err), std::string::npos) << err;
        // !*c.out is true for "", so a stream must be empty exactly when nothing is expected on
        // it.
        EXPECT_EQ(out.empty(), !*c.out) << out;
        EXPECT_EQ(err.empty(), !*c.err) << err;
        // Every mistake must also print the usage; the "play" case checks only that.
        if (status == 2) {
            EXPECT_NE(err.find("Usage: zumborumble"), std::string::npos) << "a mistake shows the usage";
        }
        if (status == -1) {
            EXPECT_EQ(options.scale, c.scale);
            EXPECT_EQ(options.levels, c.levels ? set : "");
        }
    }
}

} // namespace
