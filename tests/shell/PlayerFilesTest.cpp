// The player's four files: each reader on missing, short and damaged files, and where
// the files live (beside the game when its folder can be written, the player's own folder
// for an installed game or one that cannot be written, a sub-folder per level set).
#include "tests/shell/ShellFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "shell/glue/PlayerFiles.h"
#include "shell/glue/Vuz.h"
#include "tests/support/PlayerFolders.h"

namespace {

namespace fs = std::filesystem;
using testsupport::Bytes;
using testsupport::readFileBytes;

// The file with its folders made as needed.
void WriteAll(const std::string &path, const Bytes &bytes) {
    fs::create_directories(fs::path(path).parent_path());
    testsupport::writeFileBytes(path, bytes);
}

class PlayerFilesTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        xdg = std::make_unique<testsupport::ScopedEnv>("XDG_DATA_HOME", userFolder);
    }
    void TearDown() override {
        Vuz_UseLevelSet(nullptr);
        xdg.reset();
    }
    std::string userFolder = dir.file("home/share");
    std::unique_ptr<testsupport::ScopedEnv> xdg;
};

TEST_F(PlayerFilesTest, ReadersGiveTheirDefaultsForMissingShortAndDamagedFiles) {
    struct Case {
        const char *what;
        const char *file;
        Bytes bytes;   // empty: no file
        int32_t level;
        unsigned char mode;
    } cases[] = {
        {"no files", nullptr, {}, 1, 0},
        {"level 7", "al.raw", {0, 0, 0, 7}, 7, 0},
        {"short level", "al.raw", {0, 0, 7}, 1, 0},
        {"level below 1", "al.raw", {0xFF, 0xFF, 0xFF, 0xFB}, 1, 0},
        {"windowed", "data/fullscreen.stt", {1}, 1, 1},
        {"any other byte", "data/fullscreen.stt", {7, 9}, 1, 7},
        {"empty mode file", "data/fullscreen.stt", {}, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(dir.file("al.raw"));
        fs::remove(dir.file("data/fullscreen.stt"));
        if (c.file)
            WriteAll(dir.file(c.file), c.bytes);
        EXPECT_EQ(PlayerFiles_ReadHighestLevel(), c.level);
        EXPECT_EQ(PlayerFiles_ReadWindowMode(), c.mode);
    }
    int32_t sample = -7, music = -7;
    EXPECT_FALSE(PlayerFiles_ReadVolumes(&sample, &music));
    WriteAll(dir.file("prefvol.raw"), {0, 0, 0, 3, 0, 0});
    EXPECT_FALSE(PlayerFiles_ReadVolumes(&sample, &music));
    EXPECT_EQ(sample, -7);   // left alone
}

TEST_F(PlayerFilesTest, WritersReplaceWholeFilesBigEndian) {
    PlayerFiles_WriteHighestLevel(0x01020304);
    PlayerFiles_WriteVolumes(3, 6);
    PlayerFiles_WriteWindowMode(1);
    const Bytes table(2340, 'x');
    EXPECT_TRUE(PlayerFiles_WriteScores(table.data(), table.size()));
    EXPECT_EQ(readFileBytes(dir.file("al.raw")), (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(readFileBytes(dir.file("prefvol.raw")), (Bytes{0, 0, 0, 3, 0, 0, 0, 6}));
    EXPECT_EQ(readFileBytes(dir.file("data/fullscreen.stt")), (Bytes{1}));
    EXPECT_EQ(readFileBytes(dir.file("highscores.raw")), table);
    Bytes back(3000);
    EXPECT_EQ(PlayerFiles_ReadScores(back.data(), back.size()), 2340u);
    EXPECT_FALSE(fs::exists(userFolder)) << "a game folder that can be written keeps the player's files";
}

// A game folder that cannot be written (here: gone) sends every file to the player's own
// folder, made on the first write; files the game folder still holds are read from there.
TEST_F(PlayerFilesTest, AFolderThatCannotBeWrittenSendsTheFilesToThePlayersOwn) {
    PlayerFiles_WriteHighestLevel(5);
    KMiscTools::setBaseFolder(dir.file("gone").c_str());
    EXPECT_EQ(PlayerFiles_PathOf("al.raw"), userFolder + "/zumborumble/al.raw");
    PlayerFiles_WriteVolumes(2, 4);
    PlayerFiles_WriteWindowMode(1);
    EXPECT_EQ(readFileBytes(userFolder + "/zumborumble/prefvol.raw"), (Bytes{0, 0, 0, 2, 0, 0, 0, 4}));
    EXPECT_EQ(readFileBytes(userFolder + "/zumborumble/data/fullscreen.stt"), (Bytes{1}));

    // the level reached before is still read where it was kept (the game's folder here)
    KMiscTools::setBaseFolder(dir.path().c_str());
    fs::permissions(dir.path(), fs::perms::owner_write, fs::perm_options::remove);
    if (access(dir.path().c_str(), W_OK) == 0) {   // root writes anyway: stop here
        fs::permissions(dir.path(), fs::perms::owner_write, fs::perm_options::add);
        return;
    }
    EXPECT_EQ(PlayerFiles_ReadHighestLevel(), 5);
    PlayerFiles_WriteHighestLevel(6);
    fs::permissions(dir.path(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(readFileBytes(userFolder + "/zumborumble/al.raw"), (Bytes{0, 0, 0, 6}));
    EXPECT_EQ(readFileBytes(dir.file("al.raw")), (Bytes{0, 0, 0, 5}));
}

TEST_F(PlayerFilesTest, WithoutXdgDataHomeTheFolderIsUnderHome) {
    unsetenv("XDG_DATA_HOME");   // put back by the fixture
    testsupport::ScopedEnv home("HOME", dir.file("player"));
    KMiscTools::setBaseFolder(dir.file("gone").c_str());
    EXPECT_EQ(PlayerFiles_PathOf("highscores.raw"), dir.file("player") + "/.local/share/zumborumble/highscores.raw");
    setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
    EXPECT_EQ(PlayerFiles_PathOf("al.raw"), dir.file("player") + "/.local/share/zumborumble/al.raw");
}

// An installed game never writes where it was installed, even when it could.
TEST_F(PlayerFilesTest, AnInstalledGameKeepsTheFilesInThePlayersFolder) {
    const std::string prefix = dir.file("usr");
    fs::create_directories(prefix + "/games");
    fs::create_directories(prefix + "/share/games/zumborumble");
    testsupport::writeFileText(prefix + "/share/games/zumborumble/zumbo.ini", "[DATA]\n");
    KMiscTools::setBaseFolder((prefix + "/games").c_str());
    ASSERT_TRUE(Vuz_FindGameFolder());
    EXPECT_EQ(fs::path(KMiscTools::currentFilePath), fs::canonical(prefix + "/share/games/zumborumble"));
    PlayerFiles_WriteHighestLevel(3);
    EXPECT_EQ(readFileBytes(userFolder + "/zumborumble/al.raw"), (Bytes{0, 0, 0, 3}));
    EXPECT_FALSE(fs::exists(prefix + "/share/games/zumborumble/al.raw"));
    KMiscTools::setBaseFolder(dir.path().c_str());
    EXPECT_FALSE(Vuz_FindGameFolder());   // a build folder: the data beside the program
}

// A level set keeps its progress and its table apart; the window mode and the volumes
// are the player's whatever is played.
TEST_F(PlayerFilesTest, ALevelSetKeepsItsOwnProgressAndTable) {
    const std::string set = dir.file("my-islands");
    fs::create_directories(set);
    testsupport::writeFileText(set + "/zumbo.ini", "[DATA]\nlevelcount=2\n");
    PlayerFiles_WriteHighestLevel(9);
    ASSERT_TRUE(Vuz_UseLevelSet(set.c_str()));
    EXPECT_STREQ(Vuz_LevelSetName(), "my-islands");
    EXPECT_EQ(Vuz_GetIniValue("levelcount"), 2);
    EXPECT_EQ(PlayerFiles_ReadHighestLevel(), 1);
    PlayerFiles_WriteHighestLevel(2);
    const Bytes table(2340, 's');
    PlayerFiles_WriteScores(table.data(), table.size());
    PlayerFiles_WriteVolumes(1, 1);
    EXPECT_EQ(readFileBytes(dir.file("sets/my-islands/al.raw")), (Bytes{0, 0, 0, 2}));
    EXPECT_EQ(readFileBytes(dir.file("sets/my-islands/highscores.raw")), table);
    EXPECT_TRUE(fs::exists(dir.file("prefvol.raw")));
    EXPECT_STREQ(Vuz_MakeMapPath("a.map"), (set + "/maps/a.map").c_str());
    EXPECT_EQ(Vuz_MakeMapPath(std::string(300, 'm').c_str()), nullptr);   // would be cut

    ASSERT_TRUE(Vuz_UseLevelSet(nullptr));
    EXPECT_EQ(PlayerFiles_ReadHighestLevel(), 9);
    EXPECT_FALSE(Vuz_UseLevelSet(dir.file("no-such-set").c_str()));
}

// What a save cut short leaves: the atomic writer's own temporary file, made as it makes
// it, beside the target. Returns its path.
std::string LeftoverOf(const std::string &target) {
    fs::create_directories(fs::path(target).parent_path());
    std::string temp = target + ".tmpXXXXXX";
    const int fd = mkstemp(&temp[0]);
    EXPECT_GE(fd, 0) << temp;
    if (fd >= 0) {
        EXPECT_EQ(write(fd, "x", 1), 1);
        close(fd);
    }
    return temp;
}

// At start the game removes the temporary files that saves cut short by a crash left
// beside the four files, wherever the game keeps them now, and nothing else: not the
// files themselves, not names its writer cannot make, not other files' leftovers, not
// folders or links, not leftovers in other folders.
TEST_F(PlayerFilesTest, StartRemovesOnlyTheLeftoversOfSavesCutShort) {
    const char *const files[] = {"al.raw", "prefvol.raw", "highscores.raw", "data\\fullscreen.stt"};
    const std::string set = dir.file("my-islands");
    fs::create_directories(set);
    testsupport::writeFileText(set + "/zumbo.ini", "[DATA]\nlevelcount=2\n");
    const struct {
        const char *what;
        std::string base;        // the game's folder
        const char *levelSet;
    } places[] = {
        {"beside the game", dir.path(), nullptr},
        {"in the player's own folder", dir.file("gone"), nullptr},
        {"with a level set", dir.path(), set.c_str()},
    };
    for (const auto &place : places) {
        SCOPED_TRACE(place.what);
        KMiscTools::setBaseFolder(dir.path().c_str());
        ASSERT_TRUE(Vuz_UseLevelSet(place.levelSet));
        KMiscTools::setBaseFolder(place.base.c_str());
        std::vector<std::string> leftovers, kept;
        for (const char *name : files) {
            const std::string target = PlayerFiles_PathOf(name);
            WriteAll(target, {7});
            kept.push_back(target);
            leftovers.push_back(LeftoverOf(target));
            leftovers.push_back(LeftoverOf(target));   // one more after each crash
        }
        const std::string level = PlayerFiles_PathOf("al.raw");
        const std::string folder = fs::path(level).parent_path().string();
        for (const char *suffix : {".tmp12345", ".tmp1234567", ".tmp12345-", ".tmp", ".bak123456", "x.tmp123456"}) {
            WriteAll(level + suffix, {1});
            kept.push_back(level + suffix);
        }
        WriteAll(folder + "/other.raw.tmpAbC123", {1});
        kept.push_back(folder + "/other.raw.tmpAbC123");
        WriteAll(dir.file("elsewhere/al.raw.tmpAbC123"), {1});
        kept.push_back(dir.file("elsewhere/al.raw.tmpAbC123"));
        fs::create_directories(level + ".tmpFOLDER");
        kept.push_back(level + ".tmpFOLDER");
        fs::create_symlink(dir.file("elsewhere/al.raw.tmpAbC123"), level + ".tmpLINKED");
        kept.push_back(level + ".tmpLINKED");

        EXPECT_EQ(PlayerFiles_RemoveLeftovers(), static_cast<int>(leftovers.size()));
        for (const std::string &path : leftovers)
            EXPECT_FALSE(fs::exists(fs::symlink_status(path))) << path;
        for (const std::string &path : kept)
            EXPECT_TRUE(fs::exists(fs::symlink_status(path))) << path;
        for (const std::string &path : kept)
            fs::remove(path);
    }
    KMiscTools::setBaseFolder(dir.path().c_str());
}

TEST_F(PlayerFilesTest, AFileThatCannotBeWrittenIsNamedOnStandardError) {
    testsupport::NowhereToWrite nowhere(dir.path(), dir.path());
    ::testing::internal::CaptureStderr();
    PlayerFiles_WriteHighestLevel(4);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("cannot save " + dir.file("plain/data") + "/zumborumble/al.raw"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1);
}

} // namespace
