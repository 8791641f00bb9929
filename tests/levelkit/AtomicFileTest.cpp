// Atomic replacement: a written file holds exactly the new bytes and keeps its
// permissions; a write that cannot be made leaves the old file and no stray file.
#include "tests/support/TempFolder.h"
#include "tools/levelkit/AtomicFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using testsupport::TempFolder;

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
    EXPECT_FALSE(forge::writeTextAtomically(dir.file("missing/level.lvl"), "text"));
    // A folder where the file should go cannot be renamed over.
    std::filesystem::create_directory(dir.file("taken"));
    testsupport::writeFileText(dir.file("taken/inside"), "old");
    EXPECT_FALSE(forge::writeTextAtomically(dir.file("taken"), "new"));
    EXPECT_EQ(testsupport::readFileText(dir.file("taken/inside")), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary file left";
}
