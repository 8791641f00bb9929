// Paths below the game folder, the clocks and their wrap, safe file writes, message
// boxes and launches (headless backend).
#include "engine/KMiscTools.h"
#include "engine/platform/Headless.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <dirent.h>
#include <sys/stat.h>
#include <string>
#include <utility>
#include <unistd.h>

namespace {

struct PathCase {
    const char *relative;
    const char *expected;
};

TEST(MakeFilePath, JoinsBelowTheBaseFolder)
{
    KMiscTools::setBaseFolder("/Games/Arcade");
    // Backslashes become slashes, one leading separator of either kind is dropped before joining,
    // case is kept, and an empty path gives the base folder with a trailing slash; in "//x" only
    // the first slash is dropped.
    const PathCase cases[] = {
        {"data\\sprites\\balle.bmp", "/Games/Arcade/data/sprites/balle.bmp"},
        {"\\data\\x", "/Games/Arcade/data/x"},
        {"/data\\x", "/Games/Arcade/data/x"},
        {"data\\x", "/Games/Arcade/data/x"},
        {"//x", "/Games/Arcade//x"},
        {"Data\\Mixed\\Case.BMP", "/Games/Arcade/Data/Mixed/Case.BMP"},
        {"", "/Games/Arcade/"},
    };
    for (const PathCase &c : cases)
        EXPECT_STREQ(KMiscTools::makeFilePath(c.relative), c.expected) << c.relative;
}

TEST(MakeFilePath, OneSharedBufferHoldsTheLastResult)
{
    KMiscTools::setBaseFolder("/g");
    // Both calls return the same static buffer, so each call overwrites the last result; a caller
    // must copy it before calling again.
    char *first = KMiscTools::makeFilePath("a");
    char *second = KMiscTools::makeFilePath("b");
    EXPECT_EQ(first, second);
    EXPECT_STREQ(second, "/g/b");
}

TEST(MakeFilePath, LongPathsAreCutTo259Characters)
{
    KMiscTools::setBaseFolder("/g");
    // Base "/g/" plus 400 characters would be 403 long; the result must be cut to 259 characters.
    std::string longName(400, 'x');
    const char *path = KMiscTools::makeFilePath(longName.c_str());
    EXPECT_EQ(strlen(path), 259u);
}

TEST(MakeFilePath, InitFindsTheProgramFolderOnce)
{
    // An empty base folder makes initMiscTools set it to the folder holding the running
    // executable; the test finds that folder by reading /proc/self/exe and cutting at the last
    // slash.
    KMiscTools::setBaseFolder("");
    KMiscTools::initMiscTools();
    char exe[4096] = {0};
    ASSERT_GT(readlink("/proc/self/exe", exe, sizeof(exe) - 1), 0);
    *strrchr(exe, '/') = 0;
    EXPECT_STREQ(KMiscTools::currentFilePath, exe);
    // Once a base folder is set, a later init keeps it.
    KMiscTools::setBaseFolder("/kept");
    KMiscTools::initMiscTools();
    EXPECT_STREQ(KMiscTools::currentFilePath, "/kept");
}

TEST(Clock, MillisecondsWrapWithTheMicrosecondCount)
{
    Headless::reset();
    // (2^32 - 3000) microseconds / 1000 = 4294964 ms. After 5 ms more the 32-bit microsecond count
    // wraps to 2000, which reads as 2 ms.
    Headless::setClockMicros((1ull << 32) - 3000);   // 3 ms before the wrap
    const uint32_t before = KMiscTools::getMilliseconds();
    EXPECT_EQ(before, 4294964u);
    Headless::advanceMs(5);
    const uint32_t after = KMiscTools::getMilliseconds();
    EXPECT_EQ(after, 2u);   // the millisecond count wraps at 4294967, not at 2^32
    // Unsigned subtraction across the wrap gives 2 - 4294964 mod 2^32 = 4290672334, so callers
    // that subtract readings see a huge gap there.
    EXPECT_GT((uint32_t)(after - before), 4000000000u) << "a reading across the wrap is far apart";
}

TEST(Clock, TicksCountSixtiethsOfASecond)
{
    Headless::reset();
    // Ticks are milliseconds scaled by 60/1000: 1000 ms gives 60, and 1017 ms gives 61.02,
    // truncated to 61.
    EXPECT_EQ(KMiscTools::getTheTicks(), 0u);
    Headless::advanceMs(1000);
    EXPECT_EQ(KMiscTools::getTheTicks(), 60u);
    Headless::advanceMs(17);
    EXPECT_EQ(KMiscTools::getTheTicks(), 61u);
}

TEST(ByteOrder, LittleEndianHostKeepsValues)
{
    // On a little-endian host the flip functions return their input unchanged.
    EXPECT_EQ(KMiscTools::flipShort(0x0102), 0x0102);
    EXPECT_EQ(KMiscTools::flipShort((short)0xFF00), (short)0xFF00);
    EXPECT_EQ(KMiscTools::flipFloat(1.5f), 1.5f);
}

// What a big-endian host does to every value of a map file.
TEST(ByteOrder, SwapsReverseTheBytes)
{
    // -2 is 0xFFFE, so swapping its bytes gives 0xFEFF; swapping each pair in both directions
    // checks that a swap undoes itself.
    const std::pair<short, short> shorts[] = {{0x0102, 0x0201}, {(short)0xFF00, 0x00FF}, {-2, (short)0xFEFF}, {0, 0}};
    for (auto [value, swapped] : shorts) {
        EXPECT_EQ(KMiscTools::swapShort(value), swapped) << value;
        EXPECT_EQ(KMiscTools::swapShort(swapped), value) << value;
    }
    const unsigned char little[4] = {0x00, 0x00, 0xC0, 0x3F};   // 1.5f as a little-endian file holds it
    float fromFile;
    memcpy(&fromFile, little, 4);
    const unsigned char big[4] = {0x3F, 0xC0, 0x00, 0x00};
    float reversed;
    memcpy(&reversed, big, 4);
    // Reversing the bytes of the big-endian 1.5f must give the same float that a little-endian
    // file holds.
    EXPECT_EQ(KMiscTools::swapFloat(reversed), fromFile);
    EXPECT_EQ(KMiscTools::swapFloat(KMiscTools::swapFloat(-0.05f)), -0.05f);
}

class AtomicWrite : public ::testing::Test {
protected:
    // Each test gets a new temporary folder, so the entry counts start from zero.
    void SetUp() override
    {
        ASSERT_TRUE(folder.ok());
        dir = folder.path();
    }
    std::string read(const std::string &path)
    {
        FILE *f = fopen(path.c_str(), "rb");
        if (!f)
            return "<missing>";
        std::string s;
        int c;
        while ((c = fgetc(f)) != EOF)
            s.push_back((char)c);
        fclose(f);
        return s;
    }
    // Names starting with '.' are skipped, which leaves out "." and "..".
    int entries()
    {
        int n = 0;
        DIR *d = opendir(dir.c_str());
        while (dirent *e = readdir(d))
            n += e->d_name[0] != '.';
        closedir(d);
        return n;
    }
    testsupport::TempFolder folder;
    std::string dir;
};

TEST_F(AtomicWrite, WritesAndReplacesWholeFiles)
{
    const std::string path = dir + "/al.raw";
    // The data contains zero bytes and is written by explicit length, so it must not be cut at the
    // first zero.
    ASSERT_TRUE(KMiscTools::writeFileAtomically(path.c_str(), "\x00\x00\x00\x05", 4));
    EXPECT_EQ(read(path), std::string("\x00\x00\x00\x05", 4));
    ASSERT_TRUE(KMiscTools::writeFileAtomically(path.c_str(), "ab", 2));
    EXPECT_EQ(read(path), "ab");
    // A zero-length write must still replace the file, leaving it empty.
    ASSERT_TRUE(KMiscTools::writeFileAtomically(path.c_str(), "", 0));
    EXPECT_EQ(read(path), "");
    EXPECT_EQ(entries(), 1) << "no temporary file left beside the target";
}

TEST_F(AtomicWrite, FailureLeavesTheOldFileUntouched)
{
    const std::string path = dir + "/prefvol.raw";
    ASSERT_TRUE(KMiscTools::writeFileAtomically(path.c_str(), "old", 3));
    // A target that is a folder cannot be replaced by a file.
    const std::string folder = dir + "/folder";
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    // Refused here: a target that is a folder, a target whose parent folder is missing, a null
    // path and null data.
    EXPECT_FALSE(KMiscTools::writeFileAtomically(folder.c_str(), "new", 3));
    EXPECT_FALSE(KMiscTools::writeFileAtomically((dir + "/missing/x.raw").c_str(), "new", 3));
    EXPECT_FALSE(KMiscTools::writeFileAtomically(nullptr, "new", 3));
    EXPECT_FALSE(KMiscTools::writeFileAtomically(path.c_str(), nullptr, 3));
    EXPECT_EQ(read(path), "old");
    // The count shows that no failed write left a temporary file behind.
    EXPECT_EQ(entries(), 2) << "only the file and the folder";
}

// Collects every message the hook receives, in order.
std::vector<std::pair<std::string, std::string>> hooked;
void recordBox(const char *first, const char *second) { hooked.emplace_back(first, second); }

TEST(MessageBox, RecordedInOrderCutTo255AndHookable)
{
    Headless::reset();
    std::string longText(300, 'y');
    // Text longer than 255 characters is stored cut to 255.
    KMiscTools::messageBox("first", longText.c_str());
    ASSERT_EQ(Headless::messages().size(), 1u);
    EXPECT_EQ(Headless::messages()[0].first, "first");
    EXPECT_EQ(Headless::messages()[0].second, std::string(255, 'y'));

    KMiscTools::setMessageBoxHook(recordBox);
    KMiscTools::messageBox("a", "b");
    KMiscTools::setMessageBoxHook(nullptr);
    ASSERT_EQ(hooked.size(), 1u);
    EXPECT_EQ(hooked[0].first, "a");
    EXPECT_EQ(hooked[0].second, "b");
    // While the hook was set, the backend recorded nothing, so its list still holds only the first
    // message.
    EXPECT_EQ(Headless::messages().size(), 1u);
}

TEST(Launch, NothingToOpenIsAParameterError)
{
    Headless::reset();
    // A null target gives -50 from both entry points, while a real path gives 0 and is handed to
    // the backend unchanged.
    EXPECT_EQ(KMiscTools::OpenerLaunch(0, nullptr), -50);
    EXPECT_EQ(KMiscTools::launchFile(nullptr), -50);
    EXPECT_EQ(KMiscTools::launchFile("/g/data/help/english/index.html"), 0);
    ASSERT_EQ(Headless::launched().size(), 1u);
    EXPECT_EQ(Headless::launched()[0], "/g/data/help/english/index.html");
}

} // namespace
