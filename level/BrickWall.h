// The brick wall on screen: the island, grass and five damage sheets of a level, the
// wall's drawing with the fruit in flight, the removal of impossible bricks, the restore
// at a level's start and the finish test.
// Needs: engine (pictures), shell/glue (paths, picture makers, blits), play (fruit, sprite
// collection, time bonus).
#pragma once
#include <cstdint>

class KGraphic;

#define BRICK_SHEETS 5

extern KGraphic *surf_Bricks[BRICK_SHEETS];
extern bool bricksalreadyloaded;
extern KGraphic *surf_island;
extern KGraphic *surf_Herbe;

// A position as drawn: truncated toward zero, and kept inside what a blit can take
// (a corrupt map or a runaway object must never make the conversion undefined).
inline short Level_ScreenCoord(float v) {
    if (!(v == v))
        return 0;
    if (v > 32767.0f)
        return 32767;
    if (v < -32768.0f)
        return -32768;
    return static_cast<short>(v);
}

bool Level_InitBrickWall(long slot);
bool Level_LoadBricks(long slot);
bool Level_LoadIslands(long slot);
void Level_FreeBricks();
void Level_CleanLevel();
void Level_RestoreLevel();
void Level_DrawBrickWall();
bool Level_IsLevelFinished();
