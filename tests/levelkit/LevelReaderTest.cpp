// Reading a level source: every fault of a file is found in one reading, each with its
// file and line; a source past the bricks a level holds (or past any sane size) is
// refused in one fault where it goes over, and the reading stops there. A level written
// back keeps its author's comments and key symbols where their bricks remain.
#include "tests/support/LevelPlans.h"
#include "tests/support/TempFolder.h"
#include "tools/levelkit/AtomicFile.h"
#include "tools/levelkit/LevelRules.h"
#include "tools/levelkit/LevelSource.h"
#include "tools/levelkit/LevelWriter.h"
#include "tools/levelkit/MapWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <sys/stat.h>

using testsupport::TempFolder;

namespace {

const std::string kHeader = "island island1.bmp\nmusic tune1.ogg\ngravity 0.02\nmaxspeed 4\nincrement 0.1\n";

// Reads the text as a level named "f.lvl" and returns the faults found. If kept is given, the plan
// read is copied into it, even when faults were found.
std::vector<std::string> faultsOf(const std::string &text, forge::LevelPlan *kept = nullptr) {
    std::istringstream in(text);
    forge::LevelPlan plan;
    std::vector<std::string> faults;
    const bool read = forge::readLevel(in, "f.lvl", plan, faults);
    // readLevel's result must agree with the fault list: true exactly when nothing was reported.
    EXPECT_EQ(read, faults.empty());
    if (kept)
        *kept = plan;
    return faults;
}

// A stream that counts how much of it was read: the reading must stop early.
struct CountingBuf : std::streambuf {
    // The whole string is the get area, so the stream reads straight from text_ and never needs
    // more input. text_ must stay alive while the istream uses this buffer.
    explicit CountingBuf(std::string text) : text_(std::move(text)) {
        setg(&text_[0], &text_[0], &text_[0] + text_.size());
    }
    // With a single get area, the get pointer's distance from its start is exactly the number of
    // characters the reader consumed.
    size_t readSoFar() const { return static_cast<size_t>(gptr() - eback()); }
    std::string text_;
};

} // namespace

TEST(LevelReader, EveryFaultOfAFileIsListedInOneReading) {
    const std::string text = "island island1.bmp\n"
                             "music tune1.ogg tune2.ogg\n"           // 2
                             "gravity heavy\n"                       // 3
                             "maxspeed 4\n"
                             "key p plank 1\n"
                             "key p crate 2\n"                       // 6
                             "place plank 200 x 1\n"                 // 7
                             "wall 3\n"                              // 8
                             "grid 200 100\n"
                             "|pp.q|\n"                              // 10
                             "end\n"
                             "place stone 700 40 999 gold\n";        // 12
    // Faults come in line order, and by column within a line. Row 10 gives two: "pp" is a plank
    // cut to 2 of its 3 cells, and 'q' has no key. The missing increment is found only at the end
    // of the file, so it carries the last line read (12), after that line's own fault.
    EXPECT_EQ(faultsOf(text), (std::vector<std::string>{
                                  "f.lvl:2: music takes exactly one value",
                                  "f.lvl:3: gravity value 'heavy' is not a number",
                                  "f.lvl:6: key 'p' is given twice",
                                  "f.lvl:7: place position '200 x' is not two whole numbers",
                                  "f.lvl:8: unknown line 'wall' (expected island, music, gravity, maxspeed, "
                                  "increment, key, grid or place)",
                                  "f.lvl:10: column 1: 'p' is plank, 3x1 cells, but its run is cut short",
                                  "f.lvl:10: column 4: symbol 'q' has no key",
                                  "f.lvl:12: unknown bonus 'gold'",
                                  "f.lvl:12: no 'increment' line in the level",
                              }));
}

TEST(LevelReader, ASourcePastTheBricksALevelHoldsIsRefusedWhereItGoesOver) {
    struct Case {
        const char *what;
        std::string body;
        int overLine;   // the line of the brick past the 200th
    };
    // The place body has ten planks per row at x = 178, 238, ..., 718, 60 apart, with y = i / 10.
    // Each grid row is 30 'p' cells, and a plank takes 3, which makes ten planks per row.
    std::string places, grid = "key p plank 1\ngrid 178 0\n";
    for (int i = 0; i < 20000; ++i)
        places += "place plank " + std::to_string(178 + (i % 10) * 60) + " " + std::to_string(i / 10) + " 1\n";
    for (int row = 0; row < 20000; ++row)   // ten planks a row
        grid += "|" + std::string(30, 'p') + "|\n";
    grid += "end\n";
    const Case cases[] = {
        {"place lines", places, 5 + 201},
        {"grid rows", grid, 5 + 2 + 21},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = kHeader + c.body;
        // A large input is what gives the bound on readSoFar below its meaning. 20000 place lines
        // of about 20 characters each already pass 400000.
        ASSERT_GT(text.size(), 400000u) << "the file is large";
        CountingBuf buf(text);
        std::istream in(&buf);
        forge::LevelPlan plan;
        std::vector<std::string> faults;
        EXPECT_FALSE(forge::readLevel(in, "big.lvl", plan, faults));
        ASSERT_EQ(faults.size(), 1u) << "one fault, not one per brick";
        EXPECT_EQ(faults[0], "big.lvl:" + std::to_string(c.overLine) +
                                 ": more than 200 bricks: a level holds at most 200 (the rest of the file is not read)");
        // Bricks up to the limit are kept, and the brick that goes over is not.
        EXPECT_EQ(plan.bricks.size(), 200u) << "no more bricks kept than a level holds";
        // About 206 short lines fit well within 10000 characters, so a reader that went on through
        // the file would fail this check.
        EXPECT_LT(buf.readSoFar(), 10000u) << "the reading stopped at the brick past 200";
    }
}

TEST(LevelReader, AHugeLineOrFileIsRefusedWithoutReadingItThrough) {
    const std::string longLine = kHeader + "# " + std::string(3 * forge::kLongestSourceLine, 'x') + "\n";
    std::string manyComments = kHeader;
    // Short comment lines keep every line under the line limit, so only the total size, past twice
    // the largest source, can trip the check.
    while (manyComments.size() <= 2 * forge::kLargestSource)
        manyComments += "# a comment line, again and again\n";
    struct Case {
        const char *what;
        // References are enough here, because longLine and manyComments outlive the cases array.
        const std::string &text;
        std::string fault;
        size_t readAtMost;
    };
    // readAtMost lets the reader look at most two characters past the limit before it refuses the
    // input.
    const Case cases[] = {
        {"a long line", longLine, "f.lvl:6: the line is longer than 4096 characters (the rest of the file is not read)",
         kHeader.size() + forge::kLongestSourceLine + 2},
        {"a large file", manyComments, "the file is longer than 1048576 bytes: too big for a level (the rest is not read)",
         forge::kLargestSource + 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        CountingBuf buf(c.text);
        std::istream in(&buf);
        forge::LevelPlan plan;
        std::vector<std::string> faults;
        EXPECT_FALSE(forge::readLevel(in, "f.lvl", plan, faults));
        ASSERT_EQ(faults.size(), 1u);
        // Only the tail of the fault is compared, so whatever the reader puts before the message,
        // such as the file name, is not checked.
        EXPECT_EQ(faults[0].substr(faults[0].size() - c.fault.size()), c.fault) << faults[0];
        EXPECT_LE(buf.readSoFar(), c.readAtMost);
    }
}

// The crate at 300,40 and the plank at 300,60 are expected to overlap. The fault names the earlier
// brick by its design and place.
TEST(LevelReader, OverlappingBricksAreNamedByTheirPlaces) {
    forge::LevelPlan plan = testsupport::planOf({testsupport::brick("crate", 300, 40), testsupport::brick("plank", 300, 60)});
    plan.source = "made.lvl";
    for (forge::PlacedBrick &b : plan.bricks)
        b.line = 0;   // made in the editor, never read from a line
    const std::vector<std::string> problems = forge::checkLevel(plan);
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems.front(), "made.lvl: brick overlaps the crate at 300,40");
}

// Round trip of an edited level: comments and key symbols stay attached to the bricks that remain
// and go with the bricks that are removed.
TEST(LevelReader, AnEditedLevelWrittenBackKeepsItsCommentsAndKeySymbols) {
    const std::string text = "# Heading note\n"
                             "island island1.bmp   # the first island\n"
                             "music tune1.ogg\n"
                             "gravity 0.02\n"
                             "maxspeed 4\n"
                             "increment 0.1\n"
                             "\n"
                             "# the red row\n"
                             "key Q plank_red 1   # red for the front\n"
                             "key Z plank 2 gun\n"
                             "\n"
                             "grid 178 40\n"
                             "|QQQQQQQQQ|\n"
                             "end\n"
                             "# an empty grid's note\n"
                             "grid 400 300\n"
                             "|....|\n"
                             "end\n"
                             "# the guard\n"
                             "place stone 700 300 999   # keeps the corner\n"
                             "# a lone brick that goes\n"
                             "place plank 400 200 2 gun\n"
                             "# the end of the level\n";
    forge::LevelPlan plan;
    ASSERT_TRUE(faultsOf(text, &plan).empty());
    // The lone plank is read from the last line of the source, so it is the last brick in the
    // plan.
    plan.bricks.pop_back();   // the lone brick is erased
    // These three planks match key Z in design, strength and bonus, so the writer is expected to
    // reuse Z and draw them as the row |ZZZZZZZZZ|.
    plan.bricks.push_back(testsupport::brick("plank", 178, 100, 2, 8));
    plan.bricks.push_back(testsupport::brick("plank", 238, 100, 2, 8));
    plan.bricks.push_back(testsupport::brick("plank", 298, 100, 2, 8));
    const std::string written = forge::writeLevelSource(plan);
    // The empty grid holds no bricks, so its note is expected directly before the guard's note.
    // The island and key lines come back with their fields padded into columns, and their trailing
    // comments are kept.
    for (const char *kept : {"# Heading note\n", "# an empty grid's note\n# the guard\n", "island    island1.bmp  # the first island\n", "# the red row\n",
                             "key Q plank_red     1  # red for the front\n", "# the guard\n",
                             "place stone 700 300 999  # keeps the corner\n", "# the end of the level\n",
                             "key Z plank         2  gun\n", "|QQQQQQQQQ|\n", "|ZZZZZZZZZ|\n"})
        EXPECT_NE(written.find(kept), std::string::npos) << kept << " in\n" << written;
    // The comment above the erased brick must not survive it.
    EXPECT_EQ(written.find("a lone brick"), std::string::npos) << "its comment went with the brick\n" << written;
    forge::LevelPlan back;
    ASSERT_TRUE(faultsOf(written, &back).empty()) << written;
    // The written text must read back to exactly the edited plan.
    EXPECT_TRUE(forge::sameLevel(back, plan));
}
