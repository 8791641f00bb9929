// The bonus kinds: the number a brick's bonus field holds in a map, named once for the
// game, the sprite collection's capsules and the level kit. A number without a name here
// releases nothing.
// Needs: nothing.
#pragma once

enum EBonusKind {
    BONUS_NONE = -1,
    BONUS_FLOAT = 1,
    BONUS_SLOW = 2,
    BONUS_LIFE = 3,
    BONUS_EXPLODE = 4,
    BONUS_BAT_SMALL = 5,
    BONUS_BAT_MEDIUM = 6,
    BONUS_BAT_LARGE = 7,
    BONUS_GUN = 8,
    BONUS_EXTRA_BALL = 10,
    BONUS_FAST = 13,
    BONUS_EVIL_BALL = 14,
    BONUS_GRAVITY = 15,
    BONUS_FREEZE = 16,
    BONUS_SHRINK = 20,
    BONUS_GROW = 21,
    BONUS_INVADERS = 22,
    BONUS_RANDOM = 23,
};
