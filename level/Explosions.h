// Explosions and moving bricks: the explode-all bonus breaking weak bricks one by one,
// the explosion of each broken brick, the marching wall, and the wall step that also
// moves fruit and bullets against bricks.
// Needs: engine (pictures), shell/glue (blits), play (fruit, bullets, bonus flags).
#pragma once
#include <cstdint>

class KGraphic;

extern KGraphic *surf_Explosion;   // loaded with the game's pictures
extern int32_t &explodeDivider;   // gGame.wall.explodeDivider

void Level_ExplodeAllBricks();
void Level_CalculateExplosions();
void Level_MoveBrick(long brick, long step);
void Level_BlitExplosions();
