// What makes a level playable: bricks inside the upper playfield, no overlaps, looks
// that match strengths, sane physics, and every required brick reachable by a ball. The
// one set of checks: the data forge refuses a level by them, the editor marks them.
// Needs: level/Playfield.h (the ball's walls), level/LevelFile.h (the strength classes,
// the wall's size), play (the bat band, the ball's speed-ups, the marching wall's reach),
// tools/forge/common (designs, names).
#pragma once
#include "level/LevelFile.h"
#include "level/Playfield.h"
#include "play/Balls.h"
#include "play/Bonus.h"
#include "tools/forge/common/BrickDesigns.h"
#include "tools/levelkit/LevelSource.h"

#include <string>
#include <vector>

namespace forge {

constexpr int kFieldLeft = kPlayfieldLeft;     // the ball's playfield, left and right walls
constexpr int kFieldRight = kPlayfieldRight;
constexpr int kWallFloor = 380;     // lowest bottom edge a brick may have
constexpr int kMaxBricks = MAX_BRICKS;
constexpr int kRequiredBelow = STRENGTH_NOT_REQUIRED; // bricks weaker than this must be broken to finish
constexpr int kMetalStrength = STRENGTH_METAL;
constexpr int kStoneStrength = STRENGTH_UNBREAKABLE;
constexpr int kToughStrength = STRENGTH_EXPLODE_ALL + 1;  // spared by the bomb from here on

// A marching wall capsule moves the wall down this far; every brick must stay above
// kDescentFloor even after every marching capsule of its level, so required bricks
// stay within the ball's reach and none sinks onto the monkeys.
constexpr int kDescentStep = kMarchDistance;
constexpr int kDescentFloor = 440;

// The ball meets the monkeys' bat band only if one frame's fall stays within its height.
constexpr float kMaxFallPerFrame = kBatBandBottom - kBatBandTop;
constexpr float kFastFactor = kBallSpeedFactor;

// The physics a level may set: gravity above 0 up to kMaxGravity, a top speed from
// kMinSpeed to kMaxFallPerFrame, an increment from 0 to kMaxIncrement.
constexpr float kMaxGravity = 0.2f;
constexpr float kMinSpeed = 2.0f;
constexpr float kMaxIncrement = 1.0f;

// The strength classes, each worn by its own looks so a player reads a brick's class
// from its picture: wood (planks, painted planks, crates), iron-banded crates, metal, stone.
struct StrengthClass {
    const char *name;
    int lowest, highest;
};
enum { CLASS_WOOD, CLASS_BANDED, CLASS_METAL, CLASS_STONE, CLASS_COUNT };
constexpr StrengthClass kStrengthClasses[CLASS_COUNT] = {
    {"wood", 1, kToughStrength - 1},
    {"banded", kToughStrength, kMetalStrength - 1},
    {"metal", kMetalStrength, kStoneStrength - 1},
    {"stone", kStoneStrength, kStoneStrength},
};

// A rectangle of the screen, right and bottom edges outside it.
struct Rect {
    int left, top, right, bottom;
};

// The rectangle a brick covers, and whether two rectangles share a pixel.
Rect rectOf(const PlacedBrick &b);
bool overlaps(const Rect &a, const Rect &b);
// Whether the whole brick lies in the wall area (x kFieldLeft..kFieldRight, y 0..kWallFloor).
bool insideWall(const PlacedBrick &b);

// The class a strength of 0..999 falls in (0 counts as wood), and the class of a look.
int strengthClassOf(int strength);
int strengthClassOfLook(BrickLook look);

// One fault of a level: where the source says it (0: nowhere in particular), the bricks
// it is about (indices into the plan's bricks) or the setting, and what is wrong.
struct LevelProblem {
    int line = 0;
    std::vector<int> bricks;
    std::string setting;   // "island", "music", "gravity", "maxspeed", "increment" or ""
    std::string text;
    bool stopsGame = false;   // the game cannot play the level at all (the others make it play badly)
};

// Every fault of the level, in the order the checks find them; empty when it is sound.
std::vector<LevelProblem> findProblems(const LevelPlan &plan);

// "<source>:<line>: <text>", or "<source>: <text>" without a line.
std::string problemMessage(const LevelPlan &plan, const LevelProblem &problem);

// Every problem found, each as problemMessage gives it; empty when the level is sound.
std::vector<std::string> checkLevel(const LevelPlan &plan);

// For each brick: can a 20 x 20 ball, rising from the bat, touch it without passing
// through any brick of strength kRequiredBelow or more?
std::vector<bool> bricksReachable(const LevelPlan &plan);

} // namespace forge
