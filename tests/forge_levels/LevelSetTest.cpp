// The forged level set read back byte by byte: every map as the game's loader and
// wall rules see it, the spread of bonuses and strengths, and repeatable output.
#include "level/Playfield.h"
#include "tests/forge_levels/ForgedSet.h"
#include "tools/forge/common/BrickDesigns.h"
#include "tools/forge/common/ForgeNames.h"
#include "tools/levelkit/BonusKinds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace forgetest;
namespace fs = std::filesystem;

namespace {

// The list of forged maps ends at the first missing level number, so a gap in the numbering also
// shortens this count.
constexpr int kMinLevels = 30;
// A brick with strength below this counts as required, meaning the level waits for it to break;
// 100 and above falls in the "not required" class.
constexpr int kRequiredBelow = 100;

struct Map {
    std::string name;
    std::vector<uint8_t> bytes;
    // Filled in slot order, and only when the file has exactly kMapBytes, so brickAt never reads
    // past a short file; a wrong-sized map keeps no bricks and fails the header test instead.
    std::vector<MapBrick> bricks;  // the used slots
};

// Built once on first use and shared by every test below; it walks level01, level02 and so on,
// stopping at the first number without a file.
const std::vector<Map> &forgedMaps() {
    static std::vector<Map> maps = [] {
        std::vector<Map> out;
        const ForgedSet &set = ForgedSet::get();
        for (int n = 1;; ++n) {
            const std::string path = set.folder() + "/" + forge::kMapsFolder + "/" + forge::mapFileName(n);
            if (!fs::exists(path))
                break;
            Map m{forge::mapFileName(n), readFileBytes(path), {}};
            for (int s = 0; m.bytes.size() == kMapBytes && s < kSlots; ++s) {
                const MapBrick b = brickAt(m.bytes, s);
                if (b.present)
                    m.bricks.push_back(b);
            }
            out.push_back(std::move(m));
        }
        return out;
    }();
    return maps;
}

// A brick's source rectangle stores exclusive right and bottom edges, so a 60 x 20 design at (0,
// 40) must read 0, 60, 40, 60; null when no design matches.
const forge::BrickDesign *designOf(const MapBrick &b) {
    for (const forge::BrickDesign &d : forge::kBrickDesigns)
        if (b.srcLeft == d.x && b.srcTop == d.y && b.srcRight == d.x + d.w && b.srcBottom == d.y + d.h)
            return &d;
    return nullptr;
}

// The geometry test the game runs on every loaded brick; a brick failing it vanishes.
bool survivesClean(const MapBrick &b) {
    // x must lie strictly inside 0..798, while y may be 0 but must stay below 598; both corners
    // and all four trailing floats are checked.
    auto inside = [](float x, float y) { return 0 < x && x < 798 && 0 <= y && y < 598; };
    return inside(b.left, b.top) && inside(b.right, b.bottom) && b.centreX >= 0 && b.centreY >= 0 &&
           b.spare1 >= 0 && b.spare2 >= 0;
}

bool inList(const std::string &s, const char *const *list, int n) {
    for (int i = 0; i < n; ++i)
        if (s == list[i])
            return true;
    return false;
}

// The three physics floats lead each map at byte offsets 0, 4 and 8.
float gravityOf(const Map &m) { return f32At(m.bytes, 0); }
float maxSpeedOf(const Map &m) { return f32At(m.bytes, 4); }
float incrementOf(const Map &m) { return f32At(m.bytes, 8); }

} // namespace

TEST(ForgedLevels, ForgeWritesAtLeastThirtyLevels) {
    ASSERT_TRUE(ForgedSet::get().ok()) << ForgedSet::get().log();
    EXPECT_GE(forgedMaps().size(), static_cast<size_t>(kMinLevels));
}

TEST(ForgedLevels, EveryMapHeaderIsWholeAndSane) {
    for (const Map &m : forgedMaps()) {
        SCOPED_TRACE(m.name);
        ASSERT_EQ(m.bytes.size(), kMapBytes);
        // The four name fields start at 12, 272, 532 and 792, each 260 bytes apart, which matches
        // the width nameAt searches for its terminator.
        EXPECT_TRUE(inList(nameAt(m.bytes, 12), forge::kIslands, forge::kIslandCount)) << nameAt(m.bytes, 12);
        EXPECT_EQ(nameAt(m.bytes, 272), "briks1.bmp");
        EXPECT_TRUE(inList(nameAt(m.bytes, 532), forge::kLevelTunes, forge::kLevelTuneCount)) << nameAt(m.bytes, 532);
        EXPECT_EQ(nameAt(m.bytes, 792), "herbe.bmp");
        // Gravity pulls down; the ball's fall per frame stays within the bat's 9-pixel band.
        EXPECT_GT(gravityOf(m), 0.0f);
        EXPECT_LE(gravityOf(m), 0.2f);
        EXPECT_GE(maxSpeedOf(m), 2.0f);
        EXPECT_LE(maxSpeedOf(m), 8.0f);
        EXPECT_GE(incrementOf(m), 0.0f);
        EXPECT_LE(incrementOf(m), 1.0f);
    }
}

TEST(ForgedLevels, EveryBrickSurvivesTheLoadAndIsARealDesign) {
    for (const Map &m : forgedMaps()) {
        SCOPED_TRACE(m.name);
        int required = 0;
        // Used slots must be packed at the front: once an unused slot is seen, any later used slot
        // fails.
        bool slotsEnded = false;
        for (int s = 0; s < kSlots; ++s) {
            const MapBrick b = brickAt(m.bytes, s);
            if (!b.present) {
                EXPECT_TRUE(b.allZero) << "unused slot " << s << " is not zeroed";
                slotsEnded = true;
                continue;
            }
            SCOPED_TRACE("slot " + std::to_string(s));
            EXPECT_FALSE(slotsEnded) << "a used slot follows an unused one";
            EXPECT_EQ(b.visible, 1);
            EXPECT_TRUE(survivesClean(b));
            const forge::BrickDesign *d = designOf(b);
            ASSERT_NE(d, nullptr) << "picture rectangle is no brick design";
            EXPECT_EQ(b.right - b.left, d->w);
            EXPECT_EQ(b.bottom - b.top, d->h);
            // Centres are half the design's size, so they are relative to the brick, not positions
            // on the screen.
            EXPECT_EQ(b.centreX, d->w / 2.0f);
            EXPECT_EQ(b.centreY, d->h / 2.0f);
            EXPECT_TRUE(b.left >= kPlayfieldLeft && b.right <= kPlayfieldRight && b.bottom <= 380)
                << "outside the wall area";
            EXPECT_EQ(b.hits, 0);
            EXPECT_EQ(b.explodeTick, 0);
            EXPECT_EQ(b.spare1, 0.0f);
            EXPECT_EQ(b.spare2, 0.0f);
            EXPECT_TRUE(b.bonus == -1 || forge::bonusByKind(b.bonus)) << "bonus " << b.bonus;
            // A player reads a brick's class from its look.
            if (b.strength >= 999)
                EXPECT_EQ(d->look, forge::LOOK_STONE) << d->name;
            else if (b.strength >= 900)
                EXPECT_EQ(d->look, forge::LOOK_METAL) << d->name;
            else if (b.strength > 50)
                EXPECT_EQ(d->look, forge::LOOK_REINFORCED) << d->name;
            else
                EXPECT_TRUE(d->look <= forge::LOOK_CRATE) << d->name;
            // The comparison adds 1 for each brick the level waits for.
            required += b.strength < kRequiredBelow;
        }
        EXPECT_GT(required, 0) << "a level without required bricks ends at once";
    }
}

TEST(ForgedLevels, NoTwoBricksOverlap) {
    for (const Map &m : forgedMaps())
        for (size_t i = 0; i < m.bricks.size(); ++i)
            for (size_t j = i + 1; j < m.bricks.size(); ++j) {
                const MapBrick &a = m.bricks[i], &b = m.bricks[j];
                // Edges are compared strictly, so bricks that only touch do not count: a plank
                // from 200 to 260 and another starting at 260 pass.
                EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
                    << m.name << ": slots " << i << " and " << j;
            }
}

TEST(ForgedLevels, EveryBonusKindAndStrengthClassAppears) {
    std::set<int> kinds;
    std::set<std::string> classes;
    for (const Map &m : forgedMaps())
        for (const MapBrick &b : m.bricks) {
            kinds.insert(b.bonus);
            // A strength of 150 lands in "not required", between the tough bricks (51 to 99) and
            // metal (900 to 998).
            classes.insert(b.strength >= 999   ? "indestructible"
                           : b.strength >= 900 ? "metal"
                           : b.strength >= 100 ? "not required"
                           : b.strength > 50   ? "tough"
                                               : "ordinary");
        }
    for (const forge::BonusKind &k : forge::kBonusKinds)
        EXPECT_TRUE(kinds.count(k.kind)) << "no brick carries bonus " << k.kind << " (" << k.word << ")";
    for (const char *c : {"ordinary", "tough", "not required", "metal", "indestructible"})
        EXPECT_TRUE(classes.count(c)) << "no " << c << " brick";
}

TEST(ForgedLevels, PhysicsGetHarderLevelByLevel) {
    const std::vector<Map> &maps = forgedMaps();
    // Each setting may stay level or rise from one map to the next, and the last map must be
    // strictly faster than the first.
    for (size_t i = 1; i < maps.size(); ++i) {
        SCOPED_TRACE(maps[i].name);
        EXPECT_GE(gravityOf(maps[i]), gravityOf(maps[i - 1]));
        EXPECT_GE(maxSpeedOf(maps[i]), maxSpeedOf(maps[i - 1]));
        EXPECT_GE(incrementOf(maps[i]), incrementOf(maps[i - 1]));
    }
    ASSERT_FALSE(maps.empty());
    EXPECT_LT(maxSpeedOf(maps.front()), maxSpeedOf(maps.back()));
}

TEST(ForgedLevels, BallsStayCatchable) {
    // A marching-wall capsule moves the wall 49 pixels; a surprise may turn into one.
    // Every brick must stay above the monkeys however many are caught, and
    // fast-balls capsules must not speed a ball past the bat's band.
    for (const Map &m : forgedMaps()) {
        SCOPED_TRACE(m.name);
        int marches = 0;
        float lowest = 0;
        float fastest = maxSpeedOf(m);
        for (const MapBrick &b : m.bricks) {
            // Per the comment above, kinds 22 and 23 each move the wall, and each kind 13 brick
            // multiplies the top speed by 1.5.
            marches += b.bonus == 22 || b.bonus == 23;
            fastest *= b.bonus == 13 ? 1.5f : 1.0f;
            lowest = std::max(lowest, b.bottom);
        }
        // A lowest bottom of 300 with two such bricks reaches 300 + 98 = 398, which passes; with
        // maxspeed 4, one fast brick gives 6 and passes, while two give 9 and fail.
        EXPECT_LE(lowest + 49.0f * marches, 440.0f);
        EXPECT_LE(fastest, 8.0f);
    }
}

TEST(ForgedLevels, ForgingAgainGivesTheSameBytesAndKeepsThePlayersFiles) {
    const TempFolder againFolder;
    const std::string &again = againFolder.path();
    ASSERT_TRUE(againFolder.ok());
    const std::vector<std::pair<std::string, std::string>> own = {
        {"al.raw", std::string("\0\0\0\x07", 4)},
        {"prefvol.raw", "\x05\x06"},
        {"highscores.raw", "table"},
        {"data/fullscreen.stt", "\x01"},
        {"zumbo.ini.bak", "kept"},
    };
    // The players' files are written before forging, so the forge has to leave them as they were.
    fs::create_directories(again + "/data");
    for (const auto &[name, bytes] : own)
        std::ofstream(again + "/" + name, std::ios::binary) << bytes;

    std::ostringstream log;
    ASSERT_TRUE(forge::forgeLevels(levelSourceFolder(), again, log)) << log.str();

    const std::string first = ForgedSet::get().folder();
    size_t compared = 0;
    // Only files in the first folder are compared, and that folder never held player files, so
    // those are checked on their own below.
    for (const auto &e : fs::recursive_directory_iterator(first)) {
        if (!e.is_regular_file())
            continue;
        const std::string rel = fs::relative(e.path(), first).string();
        EXPECT_EQ(readFileBytes(e.path().string()), readFileBytes(again + "/" + rel)) << rel;
        ++compared;
    }
    // At least two files beyond the maps must have been compared, so the check covers more than
    // the map files.
    EXPECT_GE(compared, forgedMaps().size() + 2);
    for (const auto &[name, bytes] : own)
        EXPECT_EQ(readFileText(again + "/" + name), bytes) << name;
}
