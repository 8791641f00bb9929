// The INI reader on the nine-line example: substring lookups that run past section
// ends, CR LF line ends, values with spaces, cut copies; missing and empty files.
#include "engine/KIniReader.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char NINE_LINES[] = "[DATA]\r\nlevelcount=12\r\nname=Big Island \r\n[LEVELS]\r\nL1=one\r\n"
                          "L11=eleven\r\nXL2=two\r\nempty=\r\nlast=9";

// Each text in a file of its own, in a folder removed when the program ends.
std::string writeTemp(const std::string &text)
{
    static testsupport::TempFolder folder;
    static int files = 0;
    const std::string path = folder.file(std::to_string(++files) + ".ini");
    testsupport::writeFileText(path, text);
    return path;
}

class IniNineLines : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = writeTemp(NINE_LINES);
        ASSERT_TRUE(ini.setIni(path.c_str()));
    }
    std::string path;
    KIniReader ini;
};

struct Lookup {
    const char *section, *key;
    bool found;
    const char *value;
};

// Each row names a section and key, whether the lookup should succeed, and the text the buffer
// must hold afterwards; a miss must still leave an empty string.
TEST_F(IniNineLines, Lookups)
{
    const Lookup cases[] = {
        {"DATA", "levelcount", true, "12"},
        {"DATA", "name", true, "Big Island "},
        {"LEVELS", "L1", true, "one"},
        {"LEVELS", "L11", true, "eleven"},
        {"LEVELS", "L2", true, "two"},          // found inside "XL2="
        {"DATA", "L1", true, "one"},            // runs past the end of DATA
        {"LEVELS", "levelcount", false, ""},    // only before the LEVELS header
        {"LEVELS", "empty", true, ""},
        {"LEVELS", "last", true, "9"},          // no line end at the end of the file
        {"levels", "L1", false, ""},
        {"DATA", "levelcount ", false, ""},
        {"NOPE", "L1", false, ""},
    };
    for (const Lookup &c : cases) {
        char dst[64];
        // Filling the buffer with 'z' and no terminator means a lookup that wrote nothing would
        // fail the string check, so even a miss must write the terminator.
        memset(dst, 'z', sizeof(dst));
        EXPECT_EQ(ini.getString(c.section, c.key, dst, sizeof(dst)), c.found) << c.section << "/" << c.key;
        EXPECT_STREQ(dst, c.value) << c.section << "/" << c.key;
    }
}

TEST_F(IniNineLines, Values)
{
    EXPECT_EQ(ini.getValue("DATA", "levelcount"), 12);
    EXPECT_EQ(ini.getValue("LEVELS", "empty"), 0);
    EXPECT_EQ(ini.getValue("LEVELS", "last"), 9);
    EXPECT_EQ(ini.getValue("LEVELS", "missing"), 0);
}

TEST_F(IniNineLines, CopiesAreCutToTheBuffer)
{
    // A 4-byte buffer holds 3 characters and the terminator, so "eleven" comes back as "ele" and
    // the call still reports success.
    char dst[4];
    EXPECT_TRUE(ini.getString("LEVELS", "L11", dst, 4));
    EXPECT_STREQ(dst, "ele");
    char one[1] = {'q'};
    // A 1-byte buffer has no room for any character: the call reports failure and leaves the byte
    // as it was.
    EXPECT_FALSE(ini.getString("LEVELS", "L11", one, 1));
    EXPECT_EQ(one[0], 'q') << "a one-byte buffer is not touched";
}

TEST(IniReader, NumbersReadLikeDecimalConversion)
{
    // The values cover leading digits followed by junk, no digits at all (0), a leading space with
    // a minus sign, a plus sign, and a number past the int range, which must clamp to INT32_MAX.
    const std::string path = writeTemp("[S]\na=12abc\nb=abc\nc= -7\nd=+3\ne=99999999999\n");
    KIniReader ini;
    ASSERT_TRUE(ini.setIni(path.c_str()));
    EXPECT_EQ(ini.getValue("S", "a"), 12);
    EXPECT_EQ(ini.getValue("S", "b"), 0);
    EXPECT_EQ(ini.getValue("S", "c"), -7);
    EXPECT_EQ(ini.getValue("S", "d"), 3);
    EXPECT_EQ(ini.getValue("S", "e"), INT32_MAX);
}

TEST(IniReader, LineEndsOfEachKind)
{
    // Line ends here are a bare CR, a bare LF, CR LF, and none at all at the end of the file.
    const std::string path = writeTemp("[S]\ra=cr\rb=lf\nc=crlf\r\nd=end");
    KIniReader ini;
    ASSERT_TRUE(ini.setIni(path.c_str()));
    char dst[16];
    for (const char *key : {"a", "b", "c", "d"}) {
        ASSERT_TRUE(ini.getString("S", key, dst, sizeof(dst))) << key;
        // No line-end character may be left inside a value, whichever kind ended its line.
        EXPECT_EQ(std::string(dst).find_first_of("\r\n"), std::string::npos) << key;
    }
}

TEST(IniReader, MissingOrEmptyFileFindsNothing)
{
    const std::string empty = writeTemp("");
    // A path that cannot be opened and a file with no bytes must both be refused, and later
    // lookups must miss.
    for (const char *path : {"/nonexistent/zumbo.ini", empty.c_str()}) {
        KIniReader ini;
        EXPECT_FALSE(ini.setIni(path)) << path;
        char dst[8];
        EXPECT_FALSE(ini.getString("DATA", "levelcount", dst, sizeof(dst)));
        // The buffer must be emptied on a miss even though the file never loaded.
        EXPECT_STREQ(dst, "");
        EXPECT_EQ(ini.getValue("DATA", "levelcount"), 0);
    }
    // A reader that was never given a file must also miss without failing.
    KIniReader never;
    char dst[8];
    EXPECT_FALSE(never.getString("DATA", "x", dst, sizeof(dst)));
}

TEST(IniReader, AFolderIsNotAFile)
{
    KIniReader ini;
    // A folder path must be refused.
    EXPECT_FALSE(ini.setIni("/tmp"));
}

} // namespace
