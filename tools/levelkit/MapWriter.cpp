// Writes a level map byte by byte in little-endian order, so the file is the same
// on every machine: header, four names, used brick slots, then zeroed slots, each field
// where the game's own record (level/LevelFile.h) puts it.
#include "tools/levelkit/MapWriter.h"
#include "tools/forge/common/BrickDesigns.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <fstream>

namespace forge {

namespace {

void putU16(std::vector<uint8_t> &m, size_t at, int v) {
    const uint16_t u = static_cast<uint16_t>(static_cast<int16_t>(v));
    m[at] = static_cast<uint8_t>(u & 0xFF);
    m[at + 1] = static_cast<uint8_t>(u >> 8);
}

void putF32(std::vector<uint8_t> &m, size_t at, float v) {
    uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    for (int i = 0; i < 4; ++i)
        m[at + i] = static_cast<uint8_t>(u >> (8 * i));
}

void putName(std::vector<uint8_t> &m, size_t at, const std::string &name) {
    const size_t n = std::min(name.size(), kNameSize - 1);
    std::memcpy(&m[at], name.data(), n);  // the rest stays zero: terminated
}

// Each field at its place in the game's brick record; what is not written stays zero
// (reserved, hits, the explosion, the spare values).
void putBrick(std::vector<uint8_t> &m, size_t at, const PlacedBrick &b) {
    const BrickDesign &d = kBrickDesigns[b.design];
    putU16(m, at + offsetof(Brick, srcLeft), d.x);
    putU16(m, at + offsetof(Brick, srcRight), d.x + d.w);
    putU16(m, at + offsetof(Brick, srcTop), d.y);
    putU16(m, at + offsetof(Brick, srcBottom), d.y + d.h);
    putF32(m, at + offsetof(Brick, left), static_cast<float>(b.left));
    putF32(m, at + offsetof(Brick, top), static_cast<float>(b.top));
    putF32(m, at + offsetof(Brick, right), static_cast<float>(b.left + d.w));
    putF32(m, at + offsetof(Brick, bottom), static_cast<float>(b.top + d.h));
    m[at + offsetof(Brick, visible)] = 1;
    m[at + offsetof(Brick, present)] = 1;
    putF32(m, at + offsetof(Brick, centreX), d.w / 2.0f);   // centre offsets
    putF32(m, at + offsetof(Brick, centreY), d.h / 2.0f);
    putU16(m, at + offsetof(Brick, bonus), b.bonus);
    putU16(m, at + offsetof(Brick, strength), b.strength);
}

} // namespace

std::vector<uint8_t> buildMap(const LevelPlan &plan) {
    std::vector<uint8_t> m(kMapSize, 0);
    putF32(m, offsetof(LevelData, gravity), plan.gravity);
    putF32(m, offsetof(LevelData, maxBallSpeed), plan.maxSpeed);
    putF32(m, offsetof(LevelData, speedIncrement), plan.increment);
    putName(m, kIslandOffset, plan.island);
    putName(m, kBricksFileOffset, kBricksFileName);
    putName(m, kMusicOffset, plan.music);
    putName(m, kGrassOffset, kGrassFileName);
    for (size_t i = 0; i < plan.bricks.size() && i < kBrickSlots; ++i)
        putBrick(m, kBricksOffset + i * kBrickRecordSize, plan.bricks[i]);
    return m;
}

bool isLevelMap(const std::string &path) {
    std::ifstream f(path, std::ios::binary);
    std::vector<char> bytes(kMapSize + 1);
    if (!f || !f.read(bytes.data(), static_cast<std::streamsize>(bytes.size())).eof() ||
        static_cast<size_t>(f.gcount()) != kMapSize)
        return false;
    for (size_t at : {kIslandOffset, kBricksFileOffset, kMusicOffset, kGrassOffset})
        if (std::memchr(&bytes[at], 0, kNameSize) == nullptr)
            return false;
    return true;
}

} // namespace forge
