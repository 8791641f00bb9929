// Level map files and the level catalogue: finding a level by number in the INI file,
// reading its 13052-byte little-endian map into slot 0 and the live wall, and starting
// its pictures and music.
#include "level/LevelFile.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "audio/Music.h"
#include "audio/Sound.h"
#include "engine/KMiscTools.h"
#include "engine/StateHash.h"
#include "level/BrickWall.h"
#include "shell/glue/Vuz.h"

LevelData AllLevels[MAX_LEVEL_SLOTS] = {
    {0.0f, 0.0f, 0.0f, "island1.bmp", "briks1.bmp", "", "herbe.bmp", {}},
};

static const char kGrassName[] = "herbe.bmp";
static const char kLevelsSection[] = "LEVELS";

// Copies a name field, always leaving it terminated inside its 260 bytes.
static void CopyName(char *dst, const char *src) {
    if (dst == src) {
        dst[LEVEL_NAME_SIZE - 1] = 0;
        return;
    }
    std::snprintf(dst, LEVEL_NAME_SIZE, "%s", src ? src : "");
}

// A file name from a map or the catalogue must name a file inside its own folder:
// not empty, no folder separators, no way up.
bool Level_NameStaysInFolder(const char *name) {
    if (!name || !name[0])
        return false;
    if (std::strchr(name, '/') || std::strchr(name, '\\'))
        return false;
    return std::strstr(name, "..") == nullptr;
}

static void ConvertBrick(Brick *b) {
    b->reserved = KMiscTools::flipShort(b->reserved);
    b->srcLeft = KMiscTools::flipShort(b->srcLeft);
    b->srcRight = KMiscTools::flipShort(b->srcRight);
    b->srcTop = KMiscTools::flipShort(b->srcTop);
    b->srcBottom = KMiscTools::flipShort(b->srcBottom);
    b->left = KMiscTools::flipFloat(b->left);
    b->top = KMiscTools::flipFloat(b->top);
    b->right = KMiscTools::flipFloat(b->right);
    b->bottom = KMiscTools::flipFloat(b->bottom);
    b->centreX = KMiscTools::flipFloat(b->centreX);
    b->centreY = KMiscTools::flipFloat(b->centreY);
    b->spare1 = KMiscTools::flipFloat(b->spare1);
    b->spare2 = KMiscTools::flipFloat(b->spare2);
    b->bonus = KMiscTools::flipShort(b->bonus);
    b->hits = KMiscTools::flipShort(b->hits);
    b->strength = KMiscTools::flipShort(b->strength);
    b->explodeTick = KMiscTools::flipShort(b->explodeTick);
    b->explodeSrcX = KMiscTools::flipShort(b->explodeSrcX);
    b->explodeSrcY = KMiscTools::flipShort(b->explodeSrcY);
}

// Decodes a whole map file into host order. A file of the wrong size, or whose physics values are not
// numbers, is refused: nothing of it may reach the game. Names are cut at 260 bytes.
bool Level_ParseMap(const unsigned char *bytes, size_t length, LevelData *out) {
    if (!bytes || length != LEVEL_FILE_SIZE)
        return false;
    LevelData map;
    std::memcpy(&map, bytes, LEVEL_FILE_SIZE);
    for (int i = 0; i < MAX_BRICKS; i++)
        ConvertBrick(&map.bricks[i]);
    const float physics[3] = {KMiscTools::flipFloat(map.gravity), KMiscTools::flipFloat(map.maxBallSpeed),
                              KMiscTools::flipFloat(map.speedIncrement)};
    for (float v : physics)
        if (!std::isfinite(v))
            return false;
    map.gravity = physics[0];
    map.maxBallSpeed = physics[1];
    map.speedIncrement = physics[2];
    CopyName(map.islandFile, map.islandFile);
    CopyName(map.bricksFile, map.bricksFile);
    CopyName(map.musicFile, map.musicFile);
    CopyName(map.grassFile, map.grassFile);
    std::memcpy(out, &map, sizeof(map));
    return true;
}

// Reads at most a map's worth: a longer file plays its first 13052 bytes, a shorter one
// is refused by the parser.
static size_t ReadMapFile(const char *path, unsigned char *buffer, size_t capacity) {
    FILE *f = std::fopen(path, "rb");
    if (!f)
        return 0;
    const size_t n = std::fread(buffer, 1, capacity, f);
    std::fclose(f);
    return n;
}

void Level_StartMusic(const char *musicFile) {
    char relative[LEVEL_NAME_SIZE];
    const int n = std::snprintf(relative, sizeof(relative), "data\\audio\\%s", musicFile);
    if (!Level_NameStaysInFolder(musicFile) || n < 0 || n >= static_cast<int>(sizeof(relative))) {
        FreeMusic();
        return;
    }
    PlayMusic(Vuz_MakeFilePath(relative));
}

bool Level_LoadLevel(const char *path) {
    static unsigned char buffer[LEVEL_FILE_SIZE];
    static LevelData map;
    if (!path)
        return false;
    const size_t n = ReadMapFile(path, buffer, sizeof(buffer));
    if (!Level_ParseMap(buffer, n, &map))
        return false;

    // The slot keeps the header floats in file order; the globals get host values.
    std::memcpy(&AllLevels[0], buffer, 3 * sizeof(float));
    std::memcpy(AllLevels[0].islandFile, map.islandFile, 4 * LEVEL_NAME_SIZE);
    std::memcpy(AllLevels[0].bricks, map.bricks, sizeof(map.bricks));
    gGravity = map.gravity;
    gMaxBallSpeed = map.maxBallSpeed;
    gSpeedIncrementAfterEachBat = map.speedIncrement;

    Level_SetLevelData(0, AllLevels[0].bricksFile, AllLevels[0].islandFile, true);
    Level_StartMusic(AllLevels[0].musicFile);
    Level_StandWall(map);
    return true;
}

void Level_StandWall(const LevelData &map) {
    std::memcpy(WallOfBricks, map.bricks, sizeof(map.bricks));
    Level_CleanLevel();
    Level_RestoreLevel();
    for (int i = 0; i < MAX_BRICKS; i++)
        WallOfBricks[i].explodeTick = 0;
}

bool Level_LoadLevelFromIndex(long levelNumber) {
    char key[32];
    char name[LEVEL_NAME_SIZE] = "";
    std::snprintf(key, sizeof(key), "L%ld", levelNumber);
    Vuz_GetMessageString(kLevelsSection, key, name, sizeof(name));
    name[sizeof(name) - 1] = 0;
    if (!Level_NameStaysInFolder(name))
        return false;
    return Level_LoadLevel(Vuz_MakeMapPath(name));   // null (too long a name): refused
}

void Level_SetLevelData(long slot, const char *bricksName, const char *islandName, bool loadPictures) {
    if (slot < 0 || slot >= MAX_LEVEL_SLOTS)
        return;
    LevelData &level = AllLevels[slot];
    CopyName(level.bricksFile, bricksName);
    CopyName(level.islandFile, islandName);
    CopyName(level.grassFile, kGrassName);
    if (loadPictures) {
        Level_LoadIslands(slot);
        Level_LoadBricks(slot);
    }
}

void WallState_Reset(WallState &s) {
    s = WallState();
    for (Brick &b : s.WallOfBricks)
        b.bonus = -1;
}

void WallState_Hash(const WallState &s, StateHash &h) {
    for (const Brick &b : s.WallOfBricks) {
        h.add(b.visible);
        h.add(b.hits);
        h.add(b.left);
        h.add(b.top);
        h.add(b.explodeTick);
        h.add(b.bonus);
    }
}
