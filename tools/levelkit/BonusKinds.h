// The bonus kinds a brick may carry: the word a level source uses for each kind the game
// names (play/BonusKind.h), and what the help page shows (capsule picture and wording).
// Needs: play/BonusKind.h (the kinds), play/Sprites.h (where each capsule lies in the
// sprite collection).
#pragma once

#include "play/BonusKind.h"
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

constexpr int kNoBonus = BONUS_NONE;
constexpr int kBonusFast = BONUS_FAST;
constexpr int kBonusInvaders = BONUS_INVADERS;
constexpr int kBonusRandom = BONUS_RANDOM;

constexpr BonusKind kBonusKinds[] = {
    {BONUS_FLOAT, "float", "Float", true,
     "The balls turn light and drift upwards for a while, then come back down heavily."},
    {BONUS_SLOW, "slow", "Slow balls", true,
     "Every ball in play slows down by a third."},
    {BONUS_LIFE, "life", "Extra life", true,
     "One more life for the monkeys."},
    {BONUS_EXPLODE, "explode", "Bomb", true,
     "The weak planks and crates blow up one after another until the level ends or a life is lost. "
     "Iron-banded crates, metal and stone are spared."},
    {BONUS_BAT_SMALL, "small", "Small bat", false,
     "The monkeys carry the short plank."},
    {BONUS_BAT_MEDIUM, "medium", "Medium bat", true,
     "Back to the ordinary plank."},
    {BONUS_BAT_LARGE, "large", "Large bat", true,
     "The monkeys carry the long plank: easier catches."},
    {BONUS_GUN, "gun", "Cork gun", true,
     "The monkeys get a cork gun: click, press Space or the pad button to shoot. "
     "A cork breaks any wooden brick at once, iron bands included; metal and stone stop it."},
    {BONUS_EXTRA_BALL, "ball", "Extra ball", true,
     "No capsule: a new ball jumps out of the brick the moment it breaks."},
    {BONUS_FAST, "fast", "Fast balls", false,
     "Every ball in play speeds up by half."},
    {BONUS_EVIL_BALL, "evil", "Evil ball", false,
     "No capsule: a spiky purple ball jumps out of the brick. It pushes the other balls away "
     "and hits bricks twice as hard."},
    {BONUS_GRAVITY, "gravity", "Heavy balls", false,
     "The balls turn heavy and drop fast for a while."},
    {BONUS_FREEZE, "freeze", "Freeze", false,
     "The wheel freezes: the monkeys cannot move for a moment."},
    {BONUS_SHRINK, "shrink", "Shrink", false,
     "The plank gets one size shorter."},
    {BONUS_GROW, "grow", "Grow", true,
     "The plank gets one size longer."},
    {BONUS_INVADERS, "invaders", "Marching wall", false,
     "The whole wall marches down towards the monkeys for a moment."},
    {BONUS_RANDOM, "random", "Surprise", true,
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
