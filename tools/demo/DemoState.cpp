// The game's state hash as demos check it: every module's own fields, then the random
// generator's state.
#include "tools/demo/DemoState.h"

#include <cstdio>

#include "engine/KRandom.h"
#include "engine/StateHash.h"
#include "play/GameState.h"

uint64_t Demo_HashGameState() {
    StateHash s;
    GameState_Hash(gGame, s);
    s.add(KRandom::getState());
    return s.h;
}

std::string Demo_HashLine(uint32_t frame, uint64_t hash) {
    char line[48];
    std::snprintf(line, sizeof(line), "%u 0x%016llx", frame, static_cast<unsigned long long>(hash));
    return line;
}
