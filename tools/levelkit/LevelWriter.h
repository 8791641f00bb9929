// A level plan written back as a level source, the way a person writes one: the heading
// notes, the settings, a key per kind of brick, grids for the bricks that sit on 20-pixel
// cells, place lines for the rest. What the plan kept of its own source stays: the
// comments of its settings, keys and bricks, and its keys' symbols. Reading the text back gives the same plan, bricks in
// the same order, so it compiles to the same map bytes.
// Needs: the level kit's reader, the brick designs and the bonus kinds.
#pragma once
#include "tools/levelkit/LevelSource.h"

#include <string>

namespace forge {

// The source text of `plan`. Bricks are written in their order in the plan; a stretch
// of them that a grid would read back in that same order becomes a grid.
std::string writeLevelSource(const LevelPlan &plan);

// The word a source names a bonus kind by ("none" for no bonus), or "" for a kind the
// source format has no word for.
const char *bonusWord(int kind);

// The shortest decimal text that reads back as exactly `v` ("0.021", never "0.021000002").
std::string numberText(float v);

// a / b rounded down (towards minus infinity), for b > 0.
int floorDiv(int a, int b);

// True when the two plans compile to the same map: the same island, tune and physics
// (to the bit) and the same bricks (design, place, strength, bonus) in the same order.
bool sameLevel(const LevelPlan &a, const LevelPlan &b);

} // namespace forge
