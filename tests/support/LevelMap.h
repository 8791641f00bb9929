// Level map files built in memory for the tests: a map with a typical level's physics and
// file names and no bricks, bricks stood at a rectangle, and the map's bytes as the game
// reads them (the host's byte order, as the game's own files are).
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "level/LevelFile.h"
#include "tests/support/TempFolder.h"

namespace testsupport {

// A standing brick at this rectangle, without a bonus.
inline Brick &StandBrick(Brick &b, float left, float top, float right, float bottom, int strength) {
    b.left = left;
    b.top = top;
    b.right = right;
    b.bottom = bottom;
    b.centreX = (right - left) / 2;
    b.centreY = (bottom - top) / 2;
    b.visible = 1;
    b.present = 1;
    b.strength = static_cast<int16_t>(strength);
    b.bonus = -1;
    return b;
}

struct MapBuilder {
    LevelData map;
    MapBuilder() {
        std::memset(&map, 0, sizeof(map));
        map.gravity = 0.02f;
        map.maxBallSpeed = 4.0f;
        map.speedIncrement = 0.1f;
        std::snprintf(map.islandFile, sizeof(map.islandFile), "island1.bmp");
        std::snprintf(map.bricksFile, sizeof(map.bricksFile), "briks1.bmp");
        std::snprintf(map.musicFile, sizeof(map.musicFile), "tune1.ogg");
        for (Brick &b : map.bricks)
            b.bonus = -1;
    }
    Brick &brick(int i, float left, float top, float right, float bottom, int strength = 1) {
        return StandBrick(map.bricks[i], left, top, right, bottom, strength);
    }
    Bytes bytes() const {
        const uint8_t *p = reinterpret_cast<const uint8_t *>(&map);
        return Bytes(p, p + sizeof(map));
    }
    // The file, cut short or padded with zeros to length.
    void write(const std::string &path, size_t length = sizeof(LevelData)) const {
        Bytes data = bytes();
        data.resize(length, 0);
        writeFileBytes(path, data);
    }
};

} // namespace testsupport
