// Level map files and the catalogue: what a load puts into slot 0, the wall and the
// physics values, which bricks are cleaned away, which files are refused with nothing
// changed, and a corpus of damaged maps that must load or be refused without harm.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "audio/Music.h"
#include "audio/Sound.h"
#include "engine/KIniReader.h"
#include "shell/glue/Vuz.h"
#include "tests/play/PlayFixtures.h"

using testsupport::MapBuilder;
using fixture::TempGame;

namespace {

// Teardown frees the loaded level before the temporary folder goes away.
class LevelFile : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ResetGame();
        game = new TempGame();
    }
    void TearDown() override {
        MainGame_FreeLevel();
        delete game;
    }
    // Writes a catalogue that declares levelcount 3 with the given [LEVELS] entries, then points
    // kini at it.
    void writeIni(const std::string &levels) {
        testsupport::writeFileText(game->file("zumbo.ini"), "[DATA]\nlevelcount=3\n[LEVELS]\n" + levels);
        kini.setIni(game->file("zumbo.ini").c_str());
    }
    TempGame *game = nullptr;
};

TEST_F(LevelFile, LoadFillsSlotWallAndPhysics) {
    MapBuilder m;
    m.map.gravity = 0.03f;
    m.map.maxBallSpeed = 4.5f;
    m.map.speedIncrement = 0.25f;
    // The grass name in the file is ignored; the loaded level always names herbe.bmp.
    m.map.grassFile[0] = 0;   // the overlay is loaded anyway
    Brick &b0 = m.brick(0, 200, 50, 250, 70, 3);
    // hits and explodeTick from the file are reset to 0 on load, while bonus is kept as written.
    b0.hits = 9;
    b0.explodeTick = 4;
    b0.bonus = 7;
    m.brick(1, 260, 50, 310, 70, 999);
    m.brick(2, 320, 50, 370, 70).present = 0;   // not in the level: never shown
    m.brick(3, 380, 50, 430, 70).visible = 0;   // in the level but lying down: stood up
    m.write(game->map("a.map"));

    ASSERT_TRUE(Level_LoadLevel(game->map("a.map").c_str()));
    EXPECT_FLOAT_EQ(gGravity, 0.03f);
    EXPECT_FLOAT_EQ(gMaxBallSpeed, 4.5f);
    EXPECT_FLOAT_EQ(gSpeedIncrementAfterEachBat, 0.25f);
    EXPECT_STREQ(AllLevels[0].islandFile, "island1.bmp");
    EXPECT_STREQ(AllLevels[0].musicFile, "tune1.ogg");
    EXPECT_STREQ(AllLevels[0].grassFile, "herbe.bmp");
    EXPECT_EQ(WallOfBricks[0].hits, 0);
    EXPECT_EQ(WallOfBricks[0].explodeTick, 0);
    EXPECT_EQ(WallOfBricks[0].bonus, 7);
    EXPECT_EQ(WallOfBricks[0].visible, 1);
    EXPECT_EQ(WallOfBricks[2].visible, 0);
    EXPECT_EQ(WallOfBricks[3].visible, 1);
    EXPECT_EQ(playerInfo.timeBonus, 2 * 3);   // three present bricks, the indestructible one too
    EXPECT_NE(surf_island, nullptr);
    EXPECT_NE(surf_Herbe, nullptr);
    for (KGraphic *sheet : surf_Bricks)
        EXPECT_NE(sheet, nullptr);
}

// Only bricks that are visible in the file are checked. Left exactly 0, right 798, bottom 598, a
// NaN coordinate, a negative centre or a negative spare2 removes the brick: it is neither visible
// nor present. Top exactly 0 is allowed. A brick lying down far off screen escapes the checks and
// is stood up.
TEST_F(LevelFile, CleanLevelRemovesImpossibleBricks) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char *what;
        float left, top, right, bottom, centreX, spare2;
        bool visibleInFile;
        bool stays;
    } cases[] = {
        {"ordinary", 200, 50, 250, 70, 25, 0, true, true},
        {"left exactly 0", 0, 50, 40, 70, 20, 0, true, false},
        {"top exactly 0", 200, 0, 250, 20, 25, 0, true, true},
        {"right at 798", 760, 50, 798, 70, 19, 0, true, false},
        {"bottom at 598", 200, 560, 250, 598, 25, 0, true, false},
        {"left not a number", nan, 50, 250, 70, 25, 0, true, false},
        {"negative centre", 200, 50, 250, 70, -1, 0, true, false},
        {"negative spare", 200, 50, 250, 70, 25, -1, true, false},
        {"off screen but lying down in the file", 900, 50, 950, 70, 25, 0, false, true},
    };
    MapBuilder m;
    int i = 0;
    for (const Case &c : cases) {
        Brick &b = m.brick(i++, c.left, c.top, c.right, c.bottom);
        b.centreX = c.centreX;
        b.spare2 = c.spare2;
        b.visible = c.visibleInFile;
    }
    m.write(game->map("clean.map"));
    ASSERT_TRUE(Level_LoadLevel(game->map("clean.map").c_str()));
    i = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WallOfBricks[i].visible, c.stays ? 1 : 0);
        EXPECT_EQ(WallOfBricks[i].present != 0, c.stays);
        i++;
    }
}

// Every refusal happens before anything is copied: a missing file, NaN gravity, infinite speed, a
// file one byte short and an empty file all leave the wall and gravity as they were.
TEST_F(LevelFile, RefusedFilesChangeNothing) {
    MapBuilder good;
    good.brick(5, 200, 50, 250, 70, 2);
    good.write(game->map("good.map"));
    ASSERT_TRUE(Level_LoadLevel(game->map("good.map").c_str()));
    // hits is changed after the good load because any reload would reset it to 0, so it shows
    // whether a refused load touched the wall.
    WallOfBricks[5].hits = 1;
    const float gravity = gGravity;

    MapBuilder nanGravity;
    nanGravity.map.gravity = std::numeric_limits<float>::quiet_NaN();
    nanGravity.write(game->map("nan.map"));
    MapBuilder infSpeed;
    infSpeed.map.maxBallSpeed = std::numeric_limits<float>::infinity();
    infSpeed.write(game->map("inf.map"));
    good.write(game->map("short.map"), LEVEL_FILE_SIZE - 1);
    good.write(game->map("empty.map"), 0);

    for (const char *name : {"missing.map", "nan.map", "inf.map", "short.map", "empty.map"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Level_LoadLevel(game->map(name).c_str()));
        EXPECT_EQ(WallOfBricks[5].hits, 1);
        EXPECT_EQ(WallOfBricks[5].visible, 1);
        EXPECT_EQ(gGravity, gravity);
    }
}

TEST_F(LevelFile, ALongerMapPlaysItsFirstBytes) {
    MapBuilder m;
    m.map.gravity = 0.04f;
    m.brick(7, 300, 80, 340, 95, 4);
    // Only the first LEVEL_FILE_SIZE bytes are used; the extra 500 bytes are ignored and the load
    // succeeds.
    m.write(game->map("long.map"), LEVEL_FILE_SIZE + 500);   // zeros after the map
    ASSERT_TRUE(Level_LoadLevel(game->map("long.map").c_str()));
    EXPECT_FLOAT_EQ(gGravity, 0.04f);
    EXPECT_EQ(WallOfBricks[7].visible, 1);
    EXPECT_EQ(WallOfBricks[7].strength, 4);
}

// An empty name, a parent path, a backslash or a name too long for the path each make the load
// succeed with no music: the menu tune playing before is stopped (module becomes null).
TEST_F(LevelFile, ARefusedMusicNameStopsTheTuneThatWasPlaying) {
    const std::string tooLong(LEVEL_NAME_SIZE - 2, 'm');   // fits the field, not the path
    for (const std::string &name : {std::string(""), std::string("../gov.ogg"), std::string("sub\\x.ogg"), tooLong}) {
        SCOPED_TRACE(name);
        PlayMusic(game->file("data/audio/menu.ogg").c_str());
        ASSERT_NE(module, nullptr);
        MapBuilder m;
        std::snprintf(m.map.musicFile, LEVEL_NAME_SIZE, "%s", name.c_str());
        m.write(game->map("quiet.map"));
        ASSERT_TRUE(Level_LoadLevel(game->map("quiet.map").c_str()));
        EXPECT_EQ(module, nullptr);
    }
}

TEST_F(LevelFile, NamesAreCutAndKeptInTheirFolder) {
    MapBuilder m;
    std::memset(m.map.islandFile, 'a', LEVEL_NAME_SIZE);   // no terminator
    std::memset(m.map.musicFile, 'b', LEVEL_NAME_SIZE);
    m.write(game->map("long-names.map"));
    ASSERT_TRUE(Level_LoadLevel(game->map("long-names.map").c_str()));
    // A name with no terminator is cut to LEVEL_NAME_SIZE-1 characters.
    EXPECT_EQ(std::strlen(AllLevels[0].islandFile), static_cast<size_t>(LEVEL_NAME_SIZE - 1));
    EXPECT_EQ(std::strlen(AllLevels[0].musicFile), static_cast<size_t>(LEVEL_NAME_SIZE - 1));
    ASSERT_NE(surf_island, nullptr);
    EXPECT_EQ(surf_island->pictureWidth, 640);   // no such island: the beach

    testsupport::writeBmp(game->file("data/levels/islands/island3.bmp"), 720, 600);
    // The widths differ (720, 700, and 640 for the fallback), so the loaded width shows which file
    // was used.
    testsupport::writeBmp(game->file("data/levels/x.bmp"), 700, 600);
    struct Case {
        const char *island;
        float width;
    } cases[] = {
        {"island3.jpg", 720},          // the extension is always bmp
        {"island3.bmp", 720},
        {"../x.bmp", 640},             // would leave the islands folder
        {"..\\x.bmp", 640},
        {"sub/island3.bmp", 640},
        {"", 640},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.island);
        std::snprintf(AllLevels[0].islandFile, LEVEL_NAME_SIZE, "%s", c.island);
        ASSERT_TRUE(Level_LoadIslands(0));
        ASSERT_NE(surf_island, nullptr);
        EXPECT_EQ(surf_island->pictureWidth, c.width);
    }
}

TEST_F(LevelFile, CatalogueFindsLevelsByNumber) {
    MapBuilder twelve;
    twelve.brick(0, 200, 50, 250, 70, 1);
    twelve.map.gravity = 0.07f;
    twelve.write(game->map("twelve.map"));
    MapBuilder one;
    one.map.gravity = 0.01f;
    one.write(game->map("one.map"));
    // Entries are keyed L<number>. L3 is absent, L4 is empty, L5 holds a path with folders and L6
    // is "..", so all four are refused and gravity keeps the 0.01 of the last good load.
    writeIni("L1=one.map\nL12=twelve.map\nL4=\nL5=../maps/twelve.map\nL6=..\n");

    ASSERT_TRUE(Level_LoadLevelFromIndex(12));
    EXPECT_FLOAT_EQ(gGravity, 0.07f);
    ASSERT_TRUE(Level_LoadLevelFromIndex(1));
    EXPECT_FLOAT_EQ(gGravity, 0.01f);
    for (long refused : {3L, 4L, 5L, 6L}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(Level_LoadLevelFromIndex(refused));
        EXPECT_FLOAT_EQ(gGravity, 0.01f);
    }
}

TEST_F(LevelFile, LoadingTwiceGivesTheSameWall) {
    MapBuilder m;
    for (int i = 0; i < 20; i++)
        m.brick(i, 180 + 30 * i, 60, 205 + 30 * i, 75, 3);
    m.write(game->map("twice.map"));
    ASSERT_TRUE(Level_LoadLevel(game->map("twice.map").c_str()));
    std::vector<unsigned char> first(reinterpret_cast<unsigned char *>(WallOfBricks),
                                     reinterpret_cast<unsigned char *>(WallOfBricks) + sizeof(WallOfBricks));
    WallOfBricks[3].hits = 2;
    Level_BreakBrick(4);
    ASSERT_TRUE(Level_LoadLevel(game->map("twice.map").c_str()));
    // Damage and a break between the loads leave no trace: the second load rebuilds the wall byte
    // for byte from the file.
    EXPECT_EQ(0, std::memcmp(first.data(), WallOfBricks, sizeof(WallOfBricks)));
}

// Damaged maps: each one loads or is refused, and a loaded one can be played, drawn and
// collided with for a while. Run under AddressSanitizer in the sanitizer build.
TEST_F(LevelFile, DamagedMapsLoadOrAreRefusedSafely) {
    MapBuilder base;
    // All MAX_BRICKS slots are filled in rows of 20, 30 pixels apart, with strengths 1 to 5.
    for (int i = 0; i < MAX_BRICKS; i++)
        base.brick(i, 180 + (i % 20) * 30, 40 + (i / 20) * 18, 205 + (i % 20) * 30, 55 + (i / 20) * 18, 1 + i % 5);
    std::vector<std::vector<unsigned char>> corpus;
    const std::vector<unsigned char> good = base.bytes();
    // Cut-off copies from 0 bytes up to one short of the full size; the size check below expects
    // each one to be refused.
    for (size_t n : {size_t(0), size_t(1), size_t(12), size_t(1052), size_t(LEVEL_FILE_SIZE - 1)})
        corpus.emplace_back(good.begin(), good.begin() + static_cast<long>(n));
    {
        MapBuilder m = base;
        const float nan = std::numeric_limits<float>::quiet_NaN();
        for (int i = 0; i < MAX_BRICKS; i += 3) {
            m.map.bricks[i].top = nan;
            m.map.bricks[i + 1].centreX = std::numeric_limits<float>::infinity();
            m.map.bricks[i].visible = 0;   // escapes the clean-up and stands up
        }
        corpus.push_back(m.bytes());
    }
    {
        // Every brick gets extreme field values, and memset fills islandFile and the bytes after
        // it, 4*LEVEL_NAME_SIZE in all, with 'i'.
        MapBuilder m = base;
        for (Brick &b : m.map.bricks) {
            b.strength = 32767;
            b.hits = -32768;
            b.srcLeft = -32768;
            b.srcRight = 32767;
            b.bonus = 32000;
            b.centreX = 3e38f;
        }
        std::memset(m.map.islandFile, 'i', 4 * LEVEL_NAME_SIZE);
        m.map.maxBallSpeed = 3e38f;
        corpus.push_back(m.bytes());
    }
    // The fixed seed makes the 40 mutated maps the same on every run.
    KRandom::setState(12345);
    for (int k = 0; k < 40; k++) {
        std::vector<unsigned char> bytes = good;
        // Each of the 200 writes picks a position from two random draws reduced modulo the file
        // size, then stores a random byte there.
        for (int flips = 0; flips < 200; flips++)
            bytes[static_cast<size_t>(KRandom::rand() * 32768 + KRandom::rand()) % bytes.size()] =
                static_cast<unsigned char>(KRandom::rand());
        corpus.push_back(bytes);
    }

    int loaded = 0;
    for (size_t k = 0; k < corpus.size(); k++) {
        SCOPED_TRACE(k);
        const std::string path = game->map("fuzz.map");
        testsupport::writeFileBytes(path, corpus[k]);
        const bool ok = Level_LoadLevel(path.c_str());
        // A file of the wrong size must be refused. One of the right size may load or be refused.
        if (corpus[k].size() != LEVEL_FILE_SIZE) {
            EXPECT_FALSE(ok);
        }
        if (!ok)
            continue;
        loaded++;
        // A loaded map is played for 300 frames with two extra balls, one of them evil: the game
        // runs, draws and collides against whatever values the file left.
        InitTheBalls();
        fixture::PutBall(1, 300, 100, 2.5f, -3.0f);
        fixture::PutBall(2, 500, 300, -1.5f, 2.0f, BALL_EVIL);
        for (int frame = 0; frame < 300; frame++) {
            MainGame_Calculate();
            MainGame_BlitGame();
            Level_CalculateBallCollisionsOnbricks();
            Level_IsLevelFinished();
        }
        Headless::clearDrawList();
    }
    // At least one corpus entry must load, so the play loop is not skipped every time.
    EXPECT_GT(loaded, 0);
}

} // namespace
