// The editor's files: every shipped source opened and saved unedited compiles to the
// forged map's bytes; maps and level sets are written only for sound levels; a failed
// save leaves the old file and the level unsaved; an unedited source is saved byte for
// byte, an edited one keeps its comments; read-only files, sources and other files are
// never replaced by a save or a map.
#include "tests/editor/EditorFixtures.h"
#include "tests/support/TempFolder.h"
#include "tools/editor/EditorFiles.h"
#include "tools/editor/EditorSelect.h"
#include "tools/levelkit/LevelRules.h"
#include "tools/levelkit/LevelWriter.h"
#include "tools/levelkit/MapWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <sys/stat.h>

using testsupport::Bytes;
using testsupport::readFileBytes;
using testsupport::TempFolder;

// Each shipped source goes through the editor's open and save, then is read back with the level
// kit's own loader. The asserted count of 32 matches the forged maps numbered 1 to 32 in the game
// folder.
TEST(EditorFiles, EveryShippedSourceOpenedAndSavedCompilesToItsForgedMap) {
    const std::vector<std::string> sources = editortest::shippedSources();
    ASSERT_EQ(sources.size(), 32u);
    TempFolder dir;
    ASSERT_TRUE(dir.ok());
    for (size_t i = 0; i < sources.size(); ++i) {
        SCOPED_TRACE(sources[i]);
        EditorDoc doc;
        std::string error;
        ASSERT_TRUE(Editor_OpenFile(doc, sources[i], error)) << error;
        // The copy keeps the shipped file's own name and only moves to the temp folder, so the
        // loader sees the same name.
        const std::string saved = dir.file(Editor_FileName(sources[i]));
        ASSERT_TRUE(Editor_SaveFile(doc, saved, error)) << error;
        forge::LevelPlan back;
        ASSERT_TRUE(forge::loadLevelFile(saved, back, error)) << error;
        EXPECT_TRUE(forge::checkLevel(back).empty());
        // Forged maps are numbered from 1, so source index i pairs with map i + 1. For example,
        // index 0 pairs with map 1 and index 31 with map 32.
        const std::vector<uint8_t> forged = readFileBytes(editortest::forgedMap(static_cast<int>(i) + 1));
        // The size check comes first, so a missing or short forged map fails here with a clear
        // message rather than as a long byte mismatch below.
        ASSERT_EQ(forged.size(), forge::kMapSize) << "the game folder's forged map";
        // The map built in memory and the map file written by Editor_ExportMap are checked
        // separately against the same forged bytes.
        EXPECT_EQ(forge::buildMap(back), forged);
        ASSERT_TRUE(Editor_ExportMap(back, dir.file("level.map"), error)) << error;
        EXPECT_EQ(readFileBytes(dir.file("level.map")), forged);
    }
}

// A brick is added to the first shipped source, which is saved under a new name. The header
// comment must still open the file, and the new brick's recorded line must point at its own place
// line.
TEST(EditorFiles, SavingKeepsTheNotesAndNamesBricksByTheirNewLines) {
    TempFolder dir;
    EditorDoc doc;
    std::string error;
    ASSERT_TRUE(Editor_OpenFile(doc, editortest::shippedSources().front(), error)) << error;
    Editor_AddBricks(doc, {editortest::brick("stone", 700, 300, 999)}, false);
    ASSERT_TRUE(Editor_SaveFile(doc, dir.file("mine.lvl"), error)) << error;
    const std::string text = testsupport::readFileText(dir.file("mine.lvl"));
    EXPECT_EQ(text.rfind("# First Light", 0), 0u) << text;
    // After the save, plan.source holds the bare file name "mine.lvl", not the full temp path.
    EXPECT_EQ(doc.plan.source, "mine.lvl");
    const int line = doc.plan.bricks.back().line;
    ASSERT_GT(line, 0);
    std::istringstream in(text);
    std::string at;
    for (int i = 0; i < line; ++i)
        std::getline(in, at);
    EXPECT_EQ(at, "place stone 700 300 999");
}

TEST(EditorFiles, AFailedSaveLeavesTheOldFileAndTheLevelUnsaved) {
    TempFolder dir;
    std::filesystem::create_directory(dir.file("taken.lvl"));   // a folder where the file would go
    EditorDoc doc;
    // The level has no path, and changing the music marks it modified, so the checks below can see
    // that a failed save changes neither.
    Editor_TakeLevel(doc, editortest::soundLevel(), "");
    Editor_SetMusic(doc, "tune5.ogg");
    std::string error;
    EXPECT_FALSE(Editor_SaveFile(doc, dir.file("taken.lvl"), error));
    // After the failure, the error says "cannot write", the level is still modified, the path is
    // not set to the target, and the folder in the way is untouched.
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    EXPECT_TRUE(Editor_IsModified(doc));
    EXPECT_EQ(doc.path, "");
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("taken.lvl")));
}

TEST(EditorFiles, NoMapIsWrittenForALevelWithProblems) {
    TempFolder dir;
    forge::LevelPlan plan = editortest::soundLevel();
    // The first plank of soundLevel sits at (178, 40), so a plank at (180, 40) lands two units
    // from it and the two overlap.
    plan.bricks.push_back(editortest::brick("plank", 180, 40));   // overlaps the first
    std::string error;
    // Exporting checks the level first: the error names the overlap and no map file is created at
    // all.
    EXPECT_FALSE(Editor_ExportMap(plan, dir.file("bad.map"), error));
    EXPECT_NE(error.find("overlaps"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(dir.file("bad.map")));
}

// Three sources are exported in the chosen order, so each map is numbered by its place in the set,
// not by its shipped number. The catalogue lists the count and L1 to L3 as level01 to level03.
TEST(EditorFiles, ALevelSetHoldsItsCatalogueAndMapsInOrder) {
    TempFolder dir;
    const std::vector<std::string> shipped = editortest::shippedSources();
    const std::vector<std::string> chosen = {shipped[4], shipped[0], shipped[31]};
    std::ostringstream log;
    ASSERT_TRUE(Editor_ExportSet(chosen, dir.file("myset"), log)) << log.str();
    EXPECT_EQ(testsupport::readFileText(dir.file("myset/zumbo.ini")),
              "[DATA]\nlevelcount=3\n[LEVELS]\nL1=level01.map\nL2=level02.map\nL3=level03.map\n");
    // These are the chosen indexes plus one (4 to 5, 0 to 1, 31 to 32), so the set's level01.map
    // must equal forged map 5.
    const int forgedNumbers[] = {5, 1, 32};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(readFileBytes(dir.file("myset/maps/" + forge::mapFileName(i + 1))),
                  readFileBytes(editortest::forgedMap(forgedNumbers[i])))
            << i;
}

TEST(EditorFiles, ALevelSetWithAFaultySourceIsNotWrittenAtAll) {
    TempFolder dir;
    // The immediately invoked lambda builds a copy of the sound level with one extra stone, which
    // the checker reports as a problem.
    testsupport::writeFileText(dir.file("bad.lvl"), forge::writeLevelSource([] {
                                   forge::LevelPlan p = editortest::soundLevel();
                                   p.bricks.push_back(editortest::brick("stone", 700, 360, 5));
                                   return p;
                               }()));
    std::ostringstream log;
    // The first source is fine, yet the export fails as a whole and writes no set folder, not even
    // a partial one.
    EXPECT_FALSE(Editor_ExportSet({editortest::shippedSources().front(), dir.file("bad.lvl")}, dir.file("set"), log));
    // Each problem in the log is prefixed by its source's file name and a colon.
    EXPECT_NE(log.str().find("bad.lvl:"), std::string::npos) << log.str();
    EXPECT_NE(log.str().find("does not look like a brick of strength 5"), std::string::npos) << log.str();
    EXPECT_FALSE(std::filesystem::exists(dir.file("set")));
    // An empty list of sources is refused as well.
    EXPECT_FALSE(Editor_ExportSet({}, dir.file("set"), log));
}

// The map path takes the place of the source's last extension only. Dots in folder names stay, and
// a source with no extension gets ".map" appended, as with "my.levels/castle".
TEST(EditorFiles, MapPathSitsBesideTheSource) {
    const std::pair<const char *, const char *> cases[] = {
        {"castle.lvl", "castle.map"},
        {"levels/castle.lvl", "levels/castle.map"},
        {"my.levels/castle", "my.levels/castle.map"},
        {"/a/b.c/d.e.lvl", "/a/b.c/d.e.map"},
    };
    for (const auto &[source, map] : cases)
        EXPECT_EQ(Editor_MapPathFor(source), map) << source;
}

// Opening and saving an unchanged source must give back its exact bytes: odd spacing, mid-line
// comments, numbers written as "0.0200", "4." or ".1", and a CRLF on the grid row. This is checked
// for a handwritten text and for shipped source 8.
TEST(EditorFiles, AnUneditedSourceSavedAgainIsByteIdentical) {
    TempFolder dir;
    // Spacing, comments in the middle, key symbols and numbers as its author wrote them.
    const std::string text = "# Castle\n\n"
                             "island island1.bmp  # sand\n"
                             "music   tune1.ogg\n"
                             "gravity 0.0200\n"
                             "maxspeed 4.\n"
                             "increment .1\n"
                             "# bricks\n"
                             "key X plank_red 1\n"
                             "grid\n"
                             "|XXX...XXX|\r\n"
                             "end\n"
                             "place stone 600 300 999 # corner\n";
    const std::vector<std::string> sources = {text, testsupport::readFileText(editortest::shippedSources()[7])};
    for (const std::string &source : sources) {
        testsupport::writeFileText(dir.file("castle.lvl"), source);
        EditorDoc doc;
        std::string error;
        ASSERT_TRUE(Editor_OpenFile(doc, dir.file("castle.lvl"), error)) << error;
        // The same source is saved three ways: back over itself, under another name, and after a
        // change that is then undone.
        ASSERT_TRUE(Editor_SaveFile(doc, dir.file("castle.lvl"), error)) << error;
        EXPECT_EQ(testsupport::readFileText(dir.file("castle.lvl")), source);
        ASSERT_TRUE(Editor_SaveFile(doc, dir.file("copy.lvl"), error)) << error;
        EXPECT_EQ(testsupport::readFileText(dir.file("copy.lvl")), source) << "saved under another name too";
        Editor_SetMusic(doc, "tune5.ogg");   // a change, undone: the level is the file's again
        Editor_Undo(doc);
        ASSERT_TRUE(Editor_SaveFile(doc, dir.file("castle.lvl"), error)) << error;
        EXPECT_EQ(testsupport::readFileText(dir.file("castle.lvl")), source);
    }
}

// After real edits, the saver rewrites lines in aligned columns, as the expected "island
// island1.bmp" shows. It still keeps each comment, the key line, and the short form "0.021" for
// the new gravity.
TEST(EditorFiles, AnEditedSourceKeepsItsCommentsKeysAndShortNumbers) {
    TempFolder dir;
    testsupport::writeFileText(dir.file("castle.lvl"), "# Castle\n"
                                                       "island island1.bmp  # sand\n"
                                                       "music tune1.ogg\n"
                                                       "gravity 0.02\n"
                                                       "maxspeed 4\n"
                                                       "increment 0.1\n"
                                                       "key X plank_red 1   # the front row\n"
                                                       "grid\n"
                                                       "|XXXXXXXXXXXX|\n"
                                                       "end\n"
                                                       "place stone 600 300 999  # corner\n");
    EditorDoc doc;
    std::string error;
    ASSERT_TRUE(Editor_OpenFile(doc, dir.file("castle.lvl"), error)) << error;
    // Only gravity changes; maxSpeed and increment are passed back as they stand.
    Editor_SetPhysics(doc, 0.021f, doc.plan.maxSpeed, doc.plan.increment);
    Editor_RemoveBricks(doc, {0});
    Editor_Select(doc, {3});   // the stone, copied: the copy has no comment of its own
    EditorClipboard clip;
    ASSERT_TRUE(Editor_Copy(doc, clip));
    // The pasted copy is written as a plain place line at (600, 200) with no comment, while the
    // original stone keeps its "# corner".
    ASSERT_TRUE(Editor_Paste(doc, clip, 600, 200));
    ASSERT_TRUE(Editor_SaveFile(doc, dir.file("castle.lvl"), error)) << error;
    const std::string text = testsupport::readFileText(dir.file("castle.lvl"));
    for (const char *kept : {"# Castle\n", "island    island1.bmp  # sand\n", "gravity   0.021\n",
                             "key X plank_red     1  # the front row\n", "place stone 600 300 999  # corner\n",
                             "place stone 600 200 999\n"})
        EXPECT_NE(text.find(kept), std::string::npos) << kept << " in\n" << text;
}

TEST(EditorFiles, AFileMarkedReadOnlyIsNeverReplaced) {
    TempFolder dir;
    const std::string kept = dir.file("kept.lvl");
    testsupport::writeFileText(kept, "the author's own\n");
    // Mode 0444 clears every write bit, so the editor must refuse the file by its mode and not
    // overwrite it.
    ASSERT_EQ(chmod(kept.c_str(), 0444), 0);
    EditorDoc doc;
    Editor_TakeLevel(doc, editortest::soundLevel(), kept);
    Editor_SetMusic(doc, "tune5.ogg");
    std::string error;
    EXPECT_FALSE(Editor_SaveFile(doc, kept, error));
    // The error names the file and points the user to saving under another name. The file's text
    // and the modified flag are both unchanged.
    EXPECT_EQ(error, kept + ": the file is read-only: not replaced (save under another name)");
    EXPECT_EQ(testsupport::readFileText(kept), "the author's own\n");
    EXPECT_TRUE(Editor_IsModified(doc));
}

// When given the level's source as its fourth argument, Editor_WriteMap replaces only an existing
// level map. It refuses the source itself, another level source, and a file that merely has a
// map's size.
TEST(EditorFiles, AMapReplacesOnlyALevelMap) {
    TempFolder dir;
    const forge::LevelPlan plan = editortest::soundLevel();
    const std::string source = forge::writeLevelSource(plan);
    testsupport::writeFileText(dir.file("mine.lvl"), source);
    testsupport::writeFileText(dir.file("other.lvl"), source);
    // notes.txt holds exactly kMapSize bytes, so size alone must not make it count as a map.
    testsupport::writeFileText(dir.file("notes.txt"), std::string(forge::kMapSize, 'n'));   // a map's size, not a map
    std::string error;
    // old.map is a real map written without a source argument; it is the only file expected to be
    // replaced.
    ASSERT_TRUE(Editor_WriteMap(plan, dir.file("old.map"), error)) << error;
    forge::LevelPlan changed = plan;
    // Dropping the last brick makes the new map differ from old.map, so a replacement shows in the
    // bytes.
    changed.bricks.pop_back();
    struct Case {
        const char *file;
        bool replaced;
        const char *says;
    };
    const Case cases[] = {
        {"mine.lvl", false, "that is the level's own source"},
        {"other.lvl", false, "is not a level map"},
        {"notes.txt", false, "is not a level map"},
        {"old.map", true, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const Bytes before = readFileBytes(dir.file(c.file));
        error.clear();
        EXPECT_EQ(Editor_WriteMap(changed, dir.file(c.file), error, dir.file("mine.lvl")), c.replaced);
        // For old.map the expected text is empty, and find("") returns 0, so this check passes
        // whatever the error holds.
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        // A file's bytes stay the same exactly when it is not replaced.
        EXPECT_EQ(readFileBytes(dir.file(c.file)) == before, !c.replaced);
    }
    EXPECT_EQ(readFileBytes(dir.file("old.map")), forge::buildMap(changed));
}

// Opening castle.lvl removes leftovers named "castle.lvl.tmp" plus six characters, the pattern of
// an interrupted save. A bare ".tmp" and another source's leftover are kept.
TEST(EditorFiles, OpeningASourceRemovesItsCrashedSavesLeftovers) {
    TempFolder dir;
    testsupport::writeFileText(dir.file("castle.lvl"), forge::writeLevelSource(editortest::soundLevel()));
    for (const char *name : {"castle.lvl.tmpAb12Cd", "castle.lvl.tmpZZZZZZ", "castle.lvl.tmp", "keep.lvl.tmpAb12Cd"})
        testsupport::writeFileText(dir.file(name), "half a file");
    EditorDoc doc;
    std::string error;
    ASSERT_TRUE(Editor_OpenFile(doc, dir.file("castle.lvl"), error)) << error;
    EXPECT_FALSE(std::filesystem::exists(dir.file("castle.lvl.tmpAb12Cd")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("castle.lvl.tmpZZZZZZ")));
    EXPECT_TRUE(std::filesystem::exists(dir.file("castle.lvl.tmp"))) << "not the write's pattern";
    EXPECT_TRUE(std::filesystem::exists(dir.file("keep.lvl.tmpAb12Cd"))) << "another file's";
}
