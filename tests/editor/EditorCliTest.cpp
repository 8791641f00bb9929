// The editor from a terminal: --check prints each problem as file:line: message and
// exits 1 when there is any, --export writes the map only for a sound source,
// --export-set writes a level set, and a mistake gets the usage.
#include "tests/editor/EditorFixtures.h"
#include "tests/support/TempFolder.h"
#include "tools/editor/EditorCli.h"
#include "tools/levelkit/MapWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

using testsupport::TempFolder;

namespace {

// CliRun holds the exit status, the captured standard output and error, and the options the
// command line left for the window.
struct CliRun {
    int status;
    std::string out, err;
    EditorOptions options;
};

// The program name is put first as argv[0]. The argv pointers point into args, which stays alive
// until after Editor_RunCommandLine returns. A status of -1 means the window should open.
CliRun run(std::vector<std::string> args, const std::string &program = "zumbo_editor") {
    args.insert(args.begin(), program);
    std::vector<const char *> argv;
    for (const std::string &a : args)
        argv.push_back(a.c_str());
    CliRun r;
    std::ostringstream out, err;
    r.status = Editor_RunCommandLine(static_cast<int>(argv.size()), argv.data(), &r.options, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

const std::string kHeader = "island island1.bmp\nmusic tune1.ogg\ngravity 0.02\nmaxspeed 4\nincrement 0.1\n";

} // namespace

TEST(EditorCli, CheckPrintsEveryProblemWithItsFileAndLine) {
    TempFolder dir;
    const std::string bad = dir.file("bad.lvl");
    testsupport::writeFileText(bad, kHeader + "place plank 160 40 1\nplace stone 300 40 20\nplace crate 300 40 1\n");
    const CliRun r = run({"--check", bad});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, bad + ":6: plank at 160,40 leaves the wall area (x 170..786, y 0..380)\n" + bad +
                         ":7: stone does not look like a brick of strength 20 (stone for 999, metal for 900..998, "
                         "iron bands for 51..899, wood below)\n" +
                         bad + ":8: brick overlaps the stone at 300,40\n");
}

TEST(EditorCli, CheckListsEverySyntaxFaultOfAFileInOneRun) {
    TempFolder dir;
    const std::string bad = dir.file("six.lvl");
    testsupport::writeFileText(bad, "island island1.bmp\nmusic tune1.ogg\ngravity fast\nmaxspeed 4\nincrement 0.1\n"
                                    "key p plank\n"
                                    "place plank 200 40\n"
                                    "grid\n|pp|\nend\n"
                                    "place crate 300 40 1 sometimes\n"
                                    "ceiling 3\n");
    const CliRun r = run({"--check", bad});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, bad + ":3: gravity value 'fast' is not a number\n" +
                         bad + ":6: key needs: key <symbol> <design> <strength> [bonus]\n" +
                         bad + ":7: place needs: place <design> <x> <y> <strength> [bonus]\n" +
                         bad + ":9: column 1: symbol 'p' has no key\n" +
                         bad + ":11: unknown bonus 'sometimes'\n" +
                         bad + ":12: unknown line 'ceiling' (expected island, music, gravity, maxspeed, increment, "
                               "key, grid or place)\n");
}

TEST(EditorCli, CheckOfSoundSourcesIsQuietAndAnUnreadableOneSaysWhere) {
    const std::vector<std::string> shipped = editortest::shippedSources();
    std::vector<std::string> args = {"--check"};
    args.insert(args.end(), shipped.begin(), shipped.end());
    // Every shipped source checks with status 0 and prints nothing.
    const CliRun sound = run(args);
    EXPECT_EQ(sound.status, 0) << sound.out;
    EXPECT_EQ(sound.out, "");

    TempFolder dir;
    testsupport::writeFileText(dir.file("typo.lvl"), kHeader + "grid\n|pp|\nend\n");
    const CliRun typo = run({"--check", shipped.front(), dir.file("typo.lvl"), dir.file("missing.lvl")});
    EXPECT_EQ(typo.status, 1);
    EXPECT_EQ(typo.out, dir.file("typo.lvl") + ":7: column 1: symbol 'p' has no key\n" + dir.file("missing.lvl") +
                            ": cannot read\n");
}

TEST(EditorCli, ExportWritesTheMapOnlyForASoundSource) {
    TempFolder dir;
    // Exporting the first shipped source must produce the same bytes as forgedMap(1).
    const CliRun good = run({"--export", editortest::shippedSources().front(), dir.file("one.map")});
    EXPECT_EQ(good.status, 0) << good.err;
    EXPECT_EQ(testsupport::readFileBytes(dir.file("one.map")), testsupport::readFileBytes(editortest::forgedMap(1)));

    testsupport::writeFileText(dir.file("bad.lvl"), kHeader + "place stone 200 40 999\n");
    // A source with problems writes its first fault to stderr as file:line. The map file is not
    // created.
    const CliRun bad = run({"--export", dir.file("bad.lvl"), dir.file("bad.map")});
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find(dir.file("bad.lvl") + ":6: no brick the level waits for"), std::string::npos) << bad.err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("bad.map")));
}

// Three targets are refused: the source itself, another level source and an unrelated file. Each
// is left unchanged, and the folder still holds exactly the three files. Then a new a.map is
// written, and a second export over it succeeds, because an existing level map may be replaced.
TEST(EditorCli, ExportNeverWritesOverASourceOrAnotherFile) {
    TempFolder dir;
    const std::string sound = testsupport::readFileText(editortest::shippedSources().front());
    for (const char *name : {"a.lvl", "b.lvl"})
        testsupport::writeFileText(dir.file(name), sound);
    testsupport::writeFileText(dir.file("readme"), "my notes\n");
    struct Case {
        const char *map;
        const char *says;
    };
    const Case cases[] = {
        {"a.lvl", "that is the level's own source: not replaced by its map"},
        {"b.lvl", "the file is not a level map (a level source?): not replaced"},
        {"readme", "the file is not a level map (a level source?): not replaced"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.map);
        const std::string before = testsupport::readFileText(dir.file(c.map));
        const CliRun r = run({"--export", dir.file("a.lvl"), dir.file(c.map)});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, dir.file(c.map) + ": " + c.says + "\n");
        EXPECT_EQ(testsupport::readFileText(dir.file(c.map)), before);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 3) << "nothing else written";
    }
    const CliRun first = run({"--export", dir.file("a.lvl"), dir.file("a.map")});
    ASSERT_EQ(first.status, 0) << first.err;
    const CliRun again = run({"--export", dir.file("b.lvl"), dir.file("a.map")});
    EXPECT_EQ(again.status, 0) << "a level map is replaced: " << again.err;
}

TEST(EditorCli, ExportSetWritesAFolderTheGameCanPlay) {
    TempFolder dir;
    const std::vector<std::string> shipped = editortest::shippedSources();
    // The maps are numbered in argument order, starting from level01. shipped[2] becomes
    // level02.map and must match forgedMap(3).
    const CliRun r = run({"--export-set", dir.file("set"), shipped[1], shipped[2]});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(testsupport::readFileText(dir.file("set/zumbo.ini")),
              "[DATA]\nlevelcount=2\n[LEVELS]\nL1=level01.map\nL2=level02.map\n");
    EXPECT_EQ(testsupport::readFileBytes(dir.file("set/maps/level02.map")),
              testsupport::readFileBytes(editortest::forgedMap(3)));
}

// No argument, or one source, returns -1 so the window opens, with options.source set to the
// source or left empty.
TEST(EditorCli, TheWindowOpensOnOneSourceOrNone) {
    const CliRun none = run({});
    EXPECT_EQ(none.status, -1);
    EXPECT_EQ(none.options.source, "");
    const CliRun one = run({"castle.lvl"});
    EXPECT_EQ(one.status, -1);
    EXPECT_EQ(one.options.source, "castle.lvl");
    EXPECT_EQ(run({"--help"}).status, 0);
}

// The usage names only the last path part of argv[0]. With --help it goes to standard output;
// after a mistake it starts the error output.
TEST(EditorCli, TheUsageNamesTheProgramAsItWasStarted) {
    const CliRun installed = run({"--help"}, "/usr/games/zumborumble-editor");
    EXPECT_EQ(installed.status, 0);
    EXPECT_EQ(installed.out, "usage: zumborumble-editor [SOURCE]\n"
                             "       zumborumble-editor --check SOURCE...\n"
                             "       zumborumble-editor --export SOURCE MAP\n"
                             "       zumborumble-editor --export-set FOLDER SOURCE...\n");
    EXPECT_EQ(run({"--check"}, "./zumbo_editor").err.rfind("usage: zumbo_editor [SOURCE]\n", 0), 0u);
}

TEST(EditorCli, MistakesGetTheUsage) {
    // The mistakes are: a missing operand, an extra operand, an option --levels that is not
    // recognised, and two sources for the window. Each exits with status 2.
    const std::vector<std::vector<std::string>> mistakes = {
        {"--check"}, {"--export", "a.lvl"}, {"--export", "a.lvl", "b.map", "c"}, {"--export-set", "folder"},
        {"--levels"}, {"a.lvl", "b.lvl"},
    };
    for (const std::vector<std::string> &args : mistakes) {
        SCOPED_TRACE(args.front());
        const CliRun r = run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("usage: zumbo_editor"), std::string::npos);
    }
}
