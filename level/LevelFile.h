// The level map file and the level catalogue: the 60-byte brick record and the 13052-byte
// map record, the live wall, the level slot table, the three physics values a level sets,
// and loading a level by number from the INI file's LEVELS section.
// Needs: engine (byte order), audio (the level's music), shell/glue (paths, INI).
#pragma once
#include <cstddef>
#include <cstdint>

#define MAX_BRICKS 200
#define MAX_LEVEL_SLOTS 10
#define LEVEL_NAME_SIZE 260
#define LEVEL_FILE_SIZE 13052

// Strength classes.
#define STRENGTH_EXPLODE_ALL 50    // at most this: the explode-all bonus may break it
#define STRENGTH_NOT_REQUIRED 100  // at least this: the level does not wait for it
#define STRENGTH_METAL 900         // at least this: bullets are stopped
#define STRENGTH_UNBREAKABLE 999   // at least this: balls never damage it

// One brick, 60 bytes, the same in the map file and in memory.
struct Brick {
    int16_t reserved;
    int16_t srcLeft, srcRight, srcTop, srcBottom;
    int16_t padding1;
    float left, top, right, bottom;
    uint8_t visible;
    uint8_t present;
    uint8_t padding2[2];
    float centreX, centreY;
    float spare1, spare2;
    int16_t bonus;
    int16_t hits;
    int16_t strength;
    int16_t explodeTick;
    int16_t explodeSrcX, explodeSrcY;
};
static_assert(sizeof(Brick) == 60, "a brick record is 60 bytes");

// One level map file, 13052 bytes.
struct LevelData {
    float gravity;
    float maxBallSpeed;
    float speedIncrement;
    char islandFile[LEVEL_NAME_SIZE];
    char bricksFile[LEVEL_NAME_SIZE];
    char musicFile[LEVEL_NAME_SIZE];
    char grassFile[LEVEL_NAME_SIZE];
    Brick bricks[MAX_BRICKS];
};
static_assert(sizeof(LevelData) == LEVEL_FILE_SIZE, "a map file is 13052 bytes");

struct StateHash;

// The wall's part of a game's state: the bricks as they stand, the physics the level's
// map set, and the counters of the wall's own rules (the frames since a ball last met a
// breakable brick, the explode-all bonus's pace).
struct WallState {
    Brick WallOfBricks[MAX_BRICKS];
    float gGravity = 0.02f;
    float gMaxBallSpeed = 5.0f;
    float gSpeedIncrementAfterEachBat = 0.5f;
    int32_t inactivityTimer = 0;   // level/Collisions
    int32_t explodeDivider = 0;    // level/Explosions
};

// The rules' names for these, bound to the game in play (gGame.wall).
extern Brick (&WallOfBricks)[MAX_BRICKS];
extern float &gGravity;
extern float &gMaxBallSpeed;
extern float &gSpeedIncrementAfterEachBat;

// No brick, none carrying a bonus; a typical map's physics.
void WallState_Reset(WallState &s);
void WallState_Hash(const WallState &s, StateHash &h);

// The maps loaded; slot 0 holds the level in play's (its pictures' and music's names).
extern LevelData AllLevels[MAX_LEVEL_SLOTS];

bool Level_LoadLevelFromIndex(long levelNumber);
bool Level_LoadLevel(const char *path);
bool Level_ParseMap(const unsigned char *bytes, size_t length, LevelData *out);
// The map's bricks as the live wall, as a level's start leaves it: impossible bricks
// gone, the rest standing whole, no explosions.
void Level_StandWall(const LevelData &map);
// Plays the tune a map names from data/audio. A name that is refused (empty, leaving its
// folder, too long to be cut without naming another file) plays no music, as a missing
// file would: the tune that was playing stops.
void Level_StartMusic(const char *musicFile);
bool Level_NameStaysInFolder(const char *name);
void Level_SetLevelData(long slot, const char *bricksName, const char *islandName, bool loadPictures);
