// A level as its author wrote it: the island, tune and physics, and every brick with
// its design, place, strength and bonus. Parsed from the text sources in tools/levels.
// Needs: tools/forge/common (the brick designs).
#pragma once
#include "tools/forge/common/BrickDesigns.h"

#include <cstddef>
#include <istream>
#include <map>
#include <string>
#include <vector>

namespace forge {

// A grid with no position or cell size written: its top-left corner and its square cells.
constexpr int kDefaultGridLeft = 178;
constexpr int kDefaultGridTop = 40;
constexpr int kDefaultCell = 20;

// The longest line and the largest file a level source may be: far past what 200 bricks
// need, so a stray file is refused before it is read through.
constexpr size_t kLongestSourceLine = 4096;
constexpr size_t kLargestSource = 1 << 20;

// The comments of one line of a source: the comment lines standing right before it and
// its own comment (from '#' on), kept so that a level saved again keeps them with what
// they are about.
struct SourceComment {
    std::vector<std::string> before;
    std::string after;
};

// A key line as written: the symbol its author chose for a kind of brick.
struct SourceKey {
    char symbol;
    int design, strength, bonus;
    SourceComment comment;
};

struct PlacedBrick {
    int design = 0;      // index into kBrickDesigns
    int left = 0;        // screen position of the brick's top-left corner
    int top = 0;
    int strength = 1;
    int bonus = -1;      // bonus kind, -1 none
    int line = 0;        // source line that placed it (for messages)
    SourceComment comment;   // of its place line, or of the grid it opens
};

struct LevelPlan {
    std::string source;  // file name, for messages
    std::string island;
    std::string music;
    float gravity = 0;
    float maxSpeed = 0;
    float increment = 0;
    std::vector<PlacedBrick> bricks;
    std::map<std::string, int> settingLines;  // "island", "gravity", ... -> source line
    std::vector<std::string> notes;           // the comment lines heading the source, as written
    std::map<std::string, SourceComment> settingComments;
    std::vector<SourceKey> keys;              // the source's keys, in its order
    std::vector<std::string> closingNotes;    // comment lines after the last line that is not one
};

// Reads one level source as a stream, line by line. Every fault goes to `faults` as
// "<source>:<line>: <what is wrong>", in the order of the lines; a faulty line is left
// out and the reading goes on. It stops at the brick past the 200 a level holds, at a
// line longer than kLongestSourceLine and past kLargestSource bytes, each said in one
// fault: nothing kept grows with the file. False when there is any fault.
bool readLevel(std::istream &in, const std::string &source, LevelPlan &plan, std::vector<std::string> &faults);

// The same from a text; `error` holds every fault, one a line.
bool parseLevel(const std::string &text, const std::string &source, LevelPlan &plan, std::string &error);

// Reads a file; the same faults, or "<path>: cannot read". The source is named by its
// file name, or by the whole path as given when `namedByPath`.
bool loadLevelFile(const std::string &path, LevelPlan &plan, std::vector<std::string> &faults,
                   bool namedByPath = false);
bool loadLevelFile(const std::string &path, LevelPlan &plan, std::string &error, bool namedByPath = false);

// The faults one a line.
std::string joinFaults(const std::vector<std::string> &faults);

// Bonus kind for a source word ("none" gives -1); false for an unknown word.
bool bonusByWord(const std::string &word, int &kind);

} // namespace forge
