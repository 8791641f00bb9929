// Balls against bricks: the scan that pushes a ball out of the brick it overlaps and turns
// it, the damage and the breaking of a brick (score, fruit, bonus, sound), and the rescue
// of a ball that has touched nothing breakable for a long time.
// Needs: engine (random), audio (sounds), play (balls, bonuses, fruit, score).
#pragma once
#include <cstdint>

extern int32_t &inactivityTimer;   // gGame.wall.inactivityTimer

void Level_CalculateBallCollisionsOnbricks();
void Level_BrickCollided_ChangeBallDirection(long ball, long brick);
void Level_BreakBrick(long brick);
