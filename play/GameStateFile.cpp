// A kept game's bytes: the header written and read field by field in little-endian order,
// the state and the generator copied as they lie in memory, then the values checked that
// the game uses to pick from its tables.
#include "play/GameStateFile.h"

#include <cmath>
#include <cstring>
#include <type_traits>

#include "engine/StateHash.h"

// The first four bytes of every kept game; a reader compares them byte for byte.
static const char kMark[4] = {'Z', 'R', 'G', 'S'};
static const size_t kHeaderSize = 20;   // mark, version, size, check
// The body is the state struct exactly as it lies in memory, then the generator's 32-bit state,
// with no gap between them.
static const size_t kBodySize = sizeof(GameState) + sizeof(uint32_t);

static_assert(std::is_trivially_copyable<GameState>::value, "a game's state is plain values");
// Raise GAME_STATE_FILE_VERSION with this size whenever a state struct changes.
static_assert(sizeof(GameState) == 25908, "the game's state changed: raise GAME_STATE_FILE_VERSION");

// Appends the low `bytes` bytes of v, lowest first: 0x0102 with 4 bytes appends 02 01 00 00.
static void PutLe(std::vector<uint8_t> &out, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; i++)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Reads back what PutLe wrote by folding the bytes in from the highest address down, so 02 01 00
// 00 gives 0x0102.
static uint64_t GetLe(const uint8_t *p, int bytes) {
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; i--)
        v = (v << 8) | p[i];
    return v;
}

// The check covers the body only; the header's fields are tested by their own comparisons on
// reading.
static uint64_t Check(const uint8_t *body, size_t size) {
    StateHash h;
    h.addBytes(body, size);
    return h.h;
}

// Only the header is put in a fixed byte order. The body keeps this build's layout and byte order,
// which the size assertion and the version stand guard over.
std::vector<uint8_t> GameStateFile_Write(const GameState &game, uint32_t randomState) {
    std::vector<uint8_t> body(kBodySize);
    std::memcpy(body.data(), &game, sizeof(GameState));
    std::memcpy(body.data() + sizeof(GameState), &randomState, sizeof(randomState));
    std::vector<uint8_t> out(kMark, kMark + sizeof(kMark));
    PutLe(out, GAME_STATE_FILE_VERSION, 4);
    PutLe(out, body.size(), 4);
    PutLe(out, Check(body.data(), body.size()), 8);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// The values the game indexes its tables with or turns into whole numbers.
static const char *Unplayable(const GameState &g) {
    if (g.loop.gCurrentLevel < 1)
        return "its level number is below 1";
    if (g.bat.curBat < 0 || g.bat.curBat >= BAT_KINDS)
        return "its bat kind is out of range";
    if (!std::isfinite(g.bat.batPosition) || !std::isfinite(g.bat.ropeIndex) || !std::isfinite(g.bat.singeAnim))
        return "its bat or wheel position is not a number";
    if (g.gun.curCartouche < 0 || g.gun.curCartouche >= MAX_SHOTS)
        return "its cartridge slot is out of range";
    // Every slot is tested, inactive ones too, so one slot with a stray kind refuses the whole
    // file.
    for (const Ball &b : g.balls.allBalls)
        if (b.type != BALL_HELD && b.type != BALL_NORMAL && b.type != BALL_EVIL)
            return "a ball's kind is out of range";
    return nullptr;
}

// *why is written unconditionally, so callers must pass a valid string pointer.
static bool Refuse(std::string *why, const std::string &reason) {
    *why = reason;
    return false;
}

bool GameStateFile_Read(const uint8_t *bytes, size_t size, GameState *game, uint32_t *randomState,
                        std::string *why) {
    // A null buffer, or one shorter than the header, is refused before any header field is read.
    if (!bytes || size < kHeaderSize)
        return Refuse(why, "too short for a kept game");
    if (std::memcmp(bytes, kMark, sizeof(kMark)) != 0)
        return Refuse(why, "not a kept game");
    const uint64_t version = GetLe(bytes + 4, 4);
    if (version != GAME_STATE_FILE_VERSION)
        return Refuse(why, "kept by another version of the game (format " + std::to_string(version) + ", this one reads " +
                               std::to_string(GAME_STATE_FILE_VERSION) + ")");
    const uint8_t *body = bytes + kHeaderSize;
    // Both the recorded size and the real remaining length must equal this build's body size; size
    // is at least 20 here, so the subtraction cannot wrap.
    if (GetLe(bytes + 8, 4) != kBodySize || size - kHeaderSize != kBodySize)
        return Refuse(why, "its size does not match: cut short or kept by another build");
    if (GetLe(bytes + 12, 8) != Check(body, kBodySize))
        return Refuse(why, "damaged: its check does not match");
    // Decoded into a local so that *game and *randomState stay untouched when the value checks
    // refuse it.
    GameState read;
    std::memcpy(&read, body, sizeof(GameState));
    if (const char *reason = Unplayable(read))
        return Refuse(why, std::string("not a game that can be played: ") + reason);
    *game = read;
    std::memcpy(randomState, body + sizeof(GameState), sizeof(*randomState));
    return true;
}
