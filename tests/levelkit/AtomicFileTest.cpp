// Atomic replacement: a written file holds exactly the new bytes and keeps its
// permissions; a write that cannot be made leaves the old file and no stray file.
#include "tests/support/TempFolder.h"
#include "tools/levelkit/AtomicFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using testsupport::TempFolder;

// Replacing 5000 bytes with 6 leaves no old tail, and the mode 0600 survives the replace. A newly
// made file gets 0644. Afterwards the folder holds only the two files.
TEST(AtomicFile, ReplacesWholeAndKeepsPermissions) {
    TempFolder dir;
    ASSERT_TRUE(dir.ok());
    const std::string path = dir.file("level.lvl");
    testsupport::writeFileText(path, std::string(5000, 'x'));
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    ASSERT_TRUE(forge::writeTextAtomically(path, "short\n"));
    EXPECT_EQ(testsupport::readFileText(path), "short\n");
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_TRUE(forge::writeTextAtomically(dir.file("new.lvl"), ""));
    ASSERT_EQ(stat(dir.file("new.lvl").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2) << "no temporary file left";
}

TEST(AtomicFile, AFailedWriteLeavesTheOldFile) {
    TempFolder dir;
    ASSERT_TRUE(dir.ok());
    // A missing parent folder makes the write fail instead of creating the folder.
    EXPECT_FALSE(forge::writeTextAtomically(dir.file("missing/level.lvl"), "text"));
    // A folder where the file should go cannot be renamed over.
    std::filesystem::create_directory(dir.file("taken"));
    testsupport::writeFileText(dir.file("taken/inside"), "old");
    EXPECT_FALSE(forge::writeTextAtomically(dir.file("taken"), "new"));
    EXPECT_EQ(testsupport::readFileText(dir.file("taken/inside")), "old");
    // Only the folder named "taken" remains; the failed write left no temporary file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary file left";
}

TEST(AtomicFile, OnlyTheWritesOwnLeftoversBesideTheFileAreRemoved) {
    TempFolder dir;
    ASSERT_TRUE(dir.ok());
    struct Entry {
        const char *name;
        bool leftover;
    };
    // A leftover is exactly the file name plus ".tmp" plus six letters or digits. Five or seven
    // characters, a '-', another base name or a further suffix are all kept.
    const Entry entries[] = {
        {"castle.lvl.tmpA1b2C3", true},  {"castle.lvl.tmpzzzzzz", true},  {"castle.lvl", false},
        {"castle.lvl.tmpA1b2C", false},  {"castle.lvl.tmpA1b2C34", false}, {"castle.lvl.tmp-1b2C3", false},
        {"castle.lvl.bak", false},       {"other.lvl.tmpA1b2C3", false},  {"castle.lvl.tmpA1b2C3.keep", false},
    };
    for (const Entry &e : entries)
        testsupport::writeFileText(dir.file(e.name), "x");
    std::filesystem::create_directory(dir.file("castle.lvl.tmpFOLDER"));   // not a file: kept
    // The return value counts only the two files removed.
    EXPECT_EQ(forge::removeLeftovers(dir.file("castle.lvl")), 2);
    for (const Entry &e : entries)
        EXPECT_EQ(std::filesystem::exists(dir.file(e.name)), !e.leftover) << e.name;
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("castle.lvl.tmpFOLDER")));
}

// A missing file is not read-only. The file must read as read-only after chmod 0444, whichever
// user runs the test.
TEST(AtomicFile, AFileMarkedReadOnlyIsSeenAsSoWhoeverRuns) {
    TempFolder dir;
    ASSERT_TRUE(dir.ok());
    testsupport::writeFileText(dir.file("mine.lvl"), "x");
    EXPECT_FALSE(forge::isReadOnly(dir.file("mine.lvl")));
    EXPECT_FALSE(forge::isReadOnly(dir.file("missing.lvl")));
    ASSERT_EQ(chmod(dir.file("mine.lvl").c_str(), 0444), 0);
    EXPECT_TRUE(forge::isReadOnly(dir.file("mine.lvl")));
}
