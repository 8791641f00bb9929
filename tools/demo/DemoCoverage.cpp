// Counts the events a demo is meant to cover, from the game's tables after each flip.
#include "tools/demo/DemoCoverage.h"

#include "level/LevelFile.h"
#include "play/Balls.h"
#include "play/Bonus.h"
#include "play/FrameUpdate.h"
#include "play/GameLoop.h"
#include "play/Gun.h"
#include "play/Player.h"

// A capsule counts as caught only if its last seen y lay between this and 500 when it went
// inactive; one that vanishes higher up is not counted.
static const float kCaughtBandY = 420.0f;   // a capsule gone from above here was caught

// Called once per flip, it compares the game's tables with the previous call's snapshot. For
// example, a kind-3 capsule last seen at y 460 that is inactive now adds one to capsules[3].
void DemoCoverage_Update(DemoCoverage *c) {
    for (int i = 0; i < MAX_BRICKS && i < 200; i++) {
        const BonusCapsule &b = allBonuses[i];
        if (c->capsuleActive[i] && !b.active && c->capsuleY[i] > kCaughtBandY && c->capsuleY[i] < 500 &&
            c->capsuleKind[i] >= 0 && c->capsuleKind[i] < 32)
            c->capsules[c->capsuleKind[i]]++;
        // The snapshot is taken after the comparison, so the next call compares against this
        // frame.
        c->capsuleActive[i] = b.active;
        c->capsuleY[i] = b.y;
        c->capsuleKind[i] = b.kind;
    }
    c->gunFrames += curBat == BAT_GUN;
    // Counts frames rather than balls, so it stops at the first evil ball.
    for (const Ball &b : allBalls)
        if (b.active && b.type == BALL_EVIL) {
            c->evilFrames++;
            break;
        }
    for (int i = 0; i < MAX_SHOTS && i < 10; i++) {
        // A shot is counted once, on the frame its slot turns active.
        c->shots += bullet[i].active && !c->shotActive[i];
        c->shotActive[i] = bullet[i].active;
    }
    // A negative lastLives means there is no earlier frame. Lives going from 3 to 1 adds 2.
    if (c->lastLives >= 0 && playerInfo.lives < c->lastLives)
        c->livesLost += c->lastLives - playerInfo.lives;
    c->lastLives = playerInfo.lives;
    if (c->lastLevel >= 0 && gCurrentLevel != c->lastLevel)
        c->levelChanges++;
    c->lastLevel = gCurrentLevel;
}

// Only nonzero kinds are listed, as kind x count (" 3x2"). The score is read from playerInfo at
// call time.
std::string DemoCoverage_Describe(const DemoCoverage &c) {
    std::string s = "capsules caught:";
    bool any = false;
    for (int k = 0; k < 32; k++)
        if (c.capsules[k]) {
            s += " " + std::to_string(k) + "x" + std::to_string(c.capsules[k]);
            any = true;
        }
    if (!any)
        s += " none";
    s += "; gun frames " + std::to_string(c.gunFrames) + ", shots " + std::to_string(c.shots) +
         "; magnet frames " + std::to_string(c.evilFrames) + "; lives lost " + std::to_string(c.livesLost) +
         "; level changes " + std::to_string(c.levelChanges) + " (last level " + std::to_string(c.lastLevel) +
         "), score " + std::to_string(playerInfo.score);
    return s;
}
