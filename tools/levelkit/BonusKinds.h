// The bonus kinds a brick may carry: the number stored in a map, the word a level
// source uses for it, and what the help page shows (capsule picture and wording).
// Needs: play/Sprites.h (where each capsule lies in the sprite collection).
#pragma once

#include "play/Sprites.h"

namespace forge {

struct BonusKind {
    int kind;               // value of a brick's bonus field
    const char *word;       // how a level source names it
    const char *title;      // heading on the help page
    bool good;              // a welcome catch (help page colour)
    const char *text;       // what it does, for the help page

    // Its capsule picture in data/sprites/bigplanche.bmp, or nullptr: no capsule falls.
    constexpr const SpriteRects::Capsule *capsule() const { return SpriteRects::CapsuleOf(kind); }
};

constexpr int kNoBonus = -1;
constexpr int kBonusFast = 13;
constexpr int kBonusInvaders = 22;
constexpr int kBonusRandom = 23;

constexpr BonusKind kBonusKinds[] = {
    {1, "float", "Float", true,
     "The balls turn light and drift upwards for a while, then come back down heavily."},
    {2, "slow", "Slow balls", true,
     "Every ball in play slows down by a third."},
    {3, "life", "Extra life", true,
     "One more life for the monkeys."},
    {4, "explode", "Bomb", true,
     "The weak planks and crates blow up one after another until the level ends or a life is lost. "
     "Iron-banded crates, metal and stone are spared."},
    {5, "small", "Small bat", false,
     "The monkeys carry the short plank."},
    {6, "medium", "Medium bat", true,
     "Back to the ordinary plank."},
    {7, "large", "Large bat", true,
     "The monkeys carry the long plank: easier catches."},
    {8, "gun", "Cork gun", true,
     "The monkeys get a cork gun: click, press Space or the pad button to shoot. "
     "A cork breaks any wooden brick at once, iron bands included; metal and stone stop it."},
    {10, "ball", "Extra ball", true,
     "No capsule: a new ball jumps out of the brick the moment it breaks."},
    {13, "fast", "Fast balls", false,
     "Every ball in play speeds up by half."},
    {14, "evil", "Evil ball", false,
     "No capsule: a spiky purple ball jumps out of the brick. It pushes the other balls away "
     "and hits bricks twice as hard."},
    {15, "gravity", "Heavy balls", false,
     "The balls turn heavy and drop fast for a while."},
    {16, "freeze", "Freeze", false,
     "The wheel freezes: the monkeys cannot move for a moment."},
    {20, "shrink", "Shrink", false,
     "The plank gets one size shorter."},
    {21, "grow", "Grow", true,
     "The plank gets one size longer."},
    {22, "invaders", "Marching wall", false,
     "The whole wall marches down towards the monkeys for a moment."},
    {23, "random", "Surprise", true,
     "A brick marked for a surprise gives one of the other bonuses, chosen by luck - "
     "or nothing at all."},
};

constexpr int kBonusKindCount = sizeof(kBonusKinds) / sizeof(kBonusKinds[0]);

// The entry for `kind`, or nullptr.
inline const BonusKind *bonusByKind(int kind) {
    for (const BonusKind &b : kBonusKinds)
        if (b.kind == kind)
            return &b;
    return nullptr;
}

} // namespace forge
