// The checks every level passes before it is written: geometry, overlaps, looks by
// strength, physics limits, the marching wall's reach and ball reachability. Each fault
// keeps the bricks or the setting it is about, so the editor can mark it where it lies.
#include "tools/levelkit/LevelRules.h"
#include "tools/forge/common/ForgeNames.h"
#include "tools/levelkit/BonusKinds.h"

#include <algorithm>
#include <deque>

namespace forge {

// The design's width and height are added to the brick's top-left corner, so right and bottom land
// one pixel outside the brick, as Rect keeps them.
Rect rectOf(const PlacedBrick &b) {
    const BrickDesign &d = kBrickDesigns[b.design];
    return {b.left, b.top, b.left + d.w, b.top + d.h};
}

// Strict comparisons because right and bottom edges lie outside: a brick spanning x 0..40 and one
// from 40..80 only touch (40 < 40 fails) and do not overlap.
bool overlaps(const Rect &a, const Rect &b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Right and bottom may equal kFieldRight and kWallFloor, since those edges are exclusive.
bool insideWall(const PlacedBrick &b) {
    const Rect r = rectOf(b);
    return r.left >= kFieldLeft && r.right <= kFieldRight && r.top >= 0 && r.bottom <= kWallFloor;
}

namespace {

constexpr int kBall = kBallSize;
// The y of a ball's top-left corner when it rests on the bat; bricksReachable floods upwards from
// this row.
constexpr int kBatBallTop = static_cast<int>(kBatSurfaceY) - kBallSize;  // a ball resting on the bat

bool isRequired(const PlacedBrick &b) { return b.strength < kRequiredBelow; }

using Problems = std::vector<LevelProblem>;

// 0 when the source never set this setting, which problemMessage prints as no line at all.
int lineOf(const LevelPlan &p, const char *setting) {
    auto it = p.settingLines.find(setting);
    return it == p.settingLines.end() ? 0 : it->second;
}

void settingProblem(const LevelPlan &p, const char *setting, const std::string &text, Problems &out) {
    LevelProblem problem;
    problem.line = lineOf(p, setting);
    problem.setting = setting;
    problem.text = text;
    out.push_back(problem);
}

// The problem takes the line of the first brick listed, so callers put the brick to be shown
// first.
void brickProblem(const LevelPlan &p, std::vector<int> bricks, const std::string &text, Problems &out) {
    LevelProblem problem;
    problem.line = bricks.empty() ? 0 : p.bricks[bricks.front()].line;
    problem.bricks = std::move(bricks);
    problem.text = text;
    out.push_back(problem);
}

bool inList(const std::string &name, const char *const *list, int count) {
    for (int i = 0; i < count; ++i)
        if (name == list[i])
            return true;
    return false;
}

// Called only for strengths 0..999; outside that range strengthClassOf gives CLASS_COUNT, which no
// look matches.
bool lookFitsStrength(BrickLook look, int strength) {
    return strengthClassOfLook(look) == strengthClassOf(strength);
}

// Each test is written as "not within range", so a NaN setting fails it too.
void checkPhysics(const LevelPlan &p, Problems &out) {
    if (!(p.gravity > 0 && p.gravity <= kMaxGravity))
        settingProblem(p, "gravity", "gravity must be above 0 and at most 0.2", out);
    if (!(p.maxSpeed >= kMinSpeed && p.maxSpeed <= kMaxFallPerFrame))
        settingProblem(p, "maxspeed", "maxspeed must lie between 2 and 8 pixels per frame", out);
    if (!(p.increment >= 0 && p.increment <= kMaxIncrement))
        settingProblem(p, "increment", "increment must lie between 0 and 1", out);
}

// Fast-balls capsules caught one after the other multiply the speed again.
void checkFastBalls(const LevelPlan &p, Problems &out) {
    // Each fast-balls brick multiplies the worst speed once more, since their capsules can be
    // caught in a row.
    float fastest = p.maxSpeed;
    std::vector<int> fast;
    for (size_t i = 0; i < p.bricks.size(); ++i)
        if (p.bricks[i].bonus == kBonusFast) {
            fastest *= kFastFactor;
            fast.push_back(static_cast<int>(i));
        }
    if (fastest <= kMaxFallPerFrame)
        return;
    // fastest / maxSpeed is the total speed-up, so the advised limit is the fall limit divided by
    // it; substr keeps four characters of to_string's six decimals, so 3.555556 prints as 3.55.
    settingProblem(p, "maxspeed", "with its fast-balls bricks, maxspeed must stay at most " +
                   std::to_string(kMaxFallPerFrame / (fastest / p.maxSpeed)).substr(0, 4) +
                   " so a sped-up ball still meets the bat", out);
    // A setting problem carries no bricks of its own; the fast-balls bricks are attached so the
    // editor can mark them as well.
    out.back().bricks = fast;
}

void checkSettings(const LevelPlan &p, Problems &out) {
    if (!inList(p.island, kIslands, kIslandCount)) {
        settingProblem(p, "island", "island '" + p.island + "' is not one of the forge's islands", out);
        out.back().stopsGame = true;   // the game has no picture to show
    }
    if (!inList(p.music, kLevelTunes, kLevelTuneCount))
        settingProblem(p, "music", "music '" + p.music + "' is not one of the level tunes", out);
    checkPhysics(p, out);
    checkFastBalls(p, out);
}

// Strength is checked before the look so that an out-of-range strength gives one message, not two.
void checkBrick(const LevelPlan &p, int index, Problems &out) {
    const PlacedBrick &b = p.bricks[index];
    const BrickDesign &d = kBrickDesigns[b.design];
    if (!insideWall(b))
        brickProblem(p, {index}, std::string(d.name) + " at " + std::to_string(b.left) + "," + std::to_string(b.top) +
                     " leaves the wall area (x " + std::to_string(kFieldLeft) + ".." + std::to_string(kFieldRight) +
                     ", y 0.." + std::to_string(kWallFloor) + ")", out);
    if (b.strength < 0 || b.strength > kStoneStrength)
        brickProblem(p, {index}, "strength " + std::to_string(b.strength) + " is outside 0..999", out);
    else if (!lookFitsStrength(d.look, b.strength))
        brickProblem(p, {index}, std::string(d.name) + " does not look like a brick of strength " +
                     std::to_string(b.strength) +
                     " (stone for 999, metal for 900..998, iron bands for 51..899, wood below)", out);
    // kNoBonus has no entry in kBonusKinds, so it is let through before the lookup.
    if (b.bonus != kNoBonus && !bonusByKind(b.bonus))
        brickProblem(p, {index}, "bonus kind " + std::to_string(b.bonus) + " does not exist", out);
}

// Every pair is tested once; j goes first so the problem stands on the later brick's line and
// names the earlier one.
void checkOverlaps(const LevelPlan &p, Problems &out) {
    for (size_t i = 0; i < p.bricks.size(); ++i)
        for (size_t j = i + 1; j < p.bricks.size(); ++j) {
            if (overlaps(rectOf(p.bricks[i]), rectOf(p.bricks[j])))
                brickProblem(p, {static_cast<int>(j), static_cast<int>(i)},
                             "brick overlaps the " + std::string(kBrickDesigns[p.bricks[i].design].name) + " at " +
                                 std::to_string(p.bricks[i].left) + "," + std::to_string(p.bricks[i].top),
                             out);
        }
}

// The bricks past the first kMaxBricks are the ones listed, so the editor marks exactly those that
// do not fit.
void checkCount(const LevelPlan &p, Problems &out) {
    if (p.bricks.size() <= static_cast<size_t>(kMaxBricks))
        return;
    std::vector<int> extra;
    for (size_t i = kMaxBricks; i < p.bricks.size(); ++i)
        extra.push_back(static_cast<int>(i));
    brickProblem(p, extra, std::to_string(p.bricks.size()) + " bricks; a level holds at most 200", out);
    out.back().stopsGame = true;   // the map has no room for them
}

// A level whose bricks are all strong enough to be unbreakable could never be finished.
void checkSomethingToBreak(const LevelPlan &p, Problems &out) {
    if (std::any_of(p.bricks.begin(), p.bricks.end(), isRequired))
        return;
    brickProblem(p, {}, "no brick the level waits for (strength below 100)", out);
    if (!p.bricks.empty())
        out.back().line = p.bricks.front().line;
}

// Marked on the lowest brick (the one that would reach the monkeys) and every brick
// whose capsule can march the wall down.
void checkDescent(const LevelPlan &p, Problems &out) {
    // Surprise bricks count as marching because their luck may give the marching-wall bonus.
    int marches = 0, lowest = 0, lowestBrick = -1;
    std::vector<int> marching;
    for (size_t i = 0; i < p.bricks.size(); ++i) {
        const PlacedBrick &b = p.bricks[i];
        if (b.bonus == kBonusInvaders || b.bonus == kBonusRandom) {
            ++marches;
            marching.push_back(static_cast<int>(i));
        }
        // The first brick always sets lowestBrick; later ones replace it only when strictly lower,
        // so ties keep the earlier brick.
        if (lowestBrick < 0 || rectOf(b).bottom > lowest) {
            lowest = std::max(lowest, rectOf(b).bottom);
            lowestBrick = static_cast<int>(i);
        }
    }
    // With no bricks, lowest and marches stay 0 and the check passes.
    if (lowest + marches * kDescentStep <= kDescentFloor)
        return;
    // The lowest brick goes first so the problem points at its line.
    marching.insert(marching.begin(), lowestBrick);
    brickProblem(p, marching, std::to_string(marches) + " marching or surprise bricks could push the "
                 "lowest brick (bottom " + std::to_string(lowest) + ") down to the monkeys", out);
}

void checkReachable(const LevelPlan &p, Problems &out) {
    const std::vector<bool> reachable = bricksReachable(p);
    for (size_t i = 0; i < p.bricks.size(); ++i)
        if (isRequired(p.bricks[i]) && !reachable[i])
            brickProblem(p, {static_cast<int>(i)}, "a required brick is sealed off by bricks a ball cannot break",
                         out);
}

} // namespace

// The first class whose top strength is not exceeded; negative strengths fall in wood, strengths
// above stone's give CLASS_COUNT.
int strengthClassOf(int strength) {
    for (int c = 0; c < CLASS_COUNT; ++c)
        if (strength <= kStrengthClasses[c].highest)
            return c;
    return CLASS_COUNT;
}

// Any look that is not stone, metal or iron-banded counts as wood.
int strengthClassOfLook(BrickLook look) {
    switch (look) {
    case LOOK_STONE:
        return CLASS_STONE;
    case LOOK_METAL:
        return CLASS_METAL;
    case LOOK_REINFORCED:
        return CLASS_BANDED;
    default:
        return CLASS_WOOD;
    }
}

std::vector<bool> bricksReachable(const LevelPlan &plan) {
    // Ball top-left corners from x 170 to 766 and y 0 to 452, one cell per pixel,
    // flooded from the bat's height.
    const int cols = kFieldRight - kBall - kFieldLeft + 1, rows = kBatBallTop + 1;
    // blocked marks every ball corner at which the ball would touch a brick that cannot be broken;
    // required bricks are skipped because a ball clears them.
    std::vector<unsigned char> blocked(static_cast<size_t>(cols) * rows, 0);
    for (const PlacedBrick &b : plan.bricks) {
        if (isRequired(b))
            continue;
        const Rect r = rectOf(b);
        // The brick's rectangle is widened by the ball's size up and left, edges included, and
        // clamped to the grid, so touching counts as blocked.
        for (int y = std::max(0, r.top - kBall); y <= std::min(rows - 1, r.bottom); ++y)
            for (int x = std::max(0, r.left - kBall - kFieldLeft); x <= std::min(cols - 1, r.right - kFieldLeft); ++x)
                blocked[static_cast<size_t>(y) * cols + x] = 1;
    }
    std::vector<unsigned char> seen(blocked.size(), 0);
    std::deque<std::pair<int, int>> todo;
    // Every free cell of the bottom row is a start, as the bat can send the ball up from anywhere
    // along it.
    for (int x = 0; x < cols; ++x) {
        const size_t i = static_cast<size_t>(rows - 1) * cols + x;
        if (!blocked[i]) {
            seen[i] = 1;
            todo.emplace_back(x, rows - 1);
        }
    }
    // Four-neighbour breadth-first flood; a cell is marked seen before it is queued, so each is
    // queued once.
    const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
    while (!todo.empty()) {
        const auto [x, y] = todo.front();
        todo.pop_front();
        for (int k = 0; k < 4; ++k) {
            const int nx = x + dx[k], ny = y + dy[k];
            if (nx < 0 || ny < 0 || nx >= cols || ny >= rows)
                continue;
            const size_t i = static_cast<size_t>(ny) * cols + nx;
            if (!blocked[i] && !seen[i]) {
                seen[i] = 1;
                todo.emplace_back(nx, ny);
            }
        }
    }
    // A brick is reachable when some reached corner puts the ball against it.
    std::vector<bool> reachable(plan.bricks.size(), false);
    for (size_t i = 0; i < plan.bricks.size(); ++i) {
        const Rect r = rectOf(plan.bricks[i]);
        // The same widened rectangle as the blocking test; the outer condition and the break stop
        // at the first reached corner.
        for (int y = std::max(0, r.top - kBall); y <= std::min(rows - 1, r.bottom) && !reachable[i]; ++y)
            for (int x = std::max(0, r.left - kBall - kFieldLeft); x <= std::min(cols - 1, r.right - kFieldLeft); ++x)
                if (seen[static_cast<size_t>(y) * cols + x]) {
                    reachable[i] = true;
                    break;
                }
    }
    return reachable;
}

// Problems come out in the order the checks run: settings, count, each brick, overlaps, something
// to break, descent.
std::vector<LevelProblem> findProblems(const LevelPlan &plan) {
    Problems out;
    checkSettings(plan, out);
    checkCount(plan, out);
    for (size_t i = 0; i < plan.bricks.size(); ++i)
        checkBrick(plan, static_cast<int>(i), out);
    checkOverlaps(plan, out);
    checkSomethingToBreak(plan, out);
    checkDescent(plan, out);
    if (out.empty())
        checkReachable(plan, out);  // reachability only makes sense on a sound wall
    return out;
}

std::string problemMessage(const LevelPlan &plan, const LevelProblem &problem) {
    // A line of 0 leaves the ":<line>" part out.
    const std::string where = problem.line > 0 ? plan.source + ":" + std::to_string(problem.line) : plan.source;
    return where + ": " + problem.text;
}

// Same problems as findProblems, each turned into its message text.
std::vector<std::string> checkLevel(const LevelPlan &plan) {
    std::vector<std::string> messages;
    for (const LevelProblem &p : findProblems(plan))
        messages.push_back(problemMessage(plan, p));
    return messages;
}

} // namespace forge
