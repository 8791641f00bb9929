// The player's lives, score and time bonus, the effect flags and their timers, and the
// number font that shows the counters on the left panel.
#include "play/Player.h"

#include <cstdio>

#include "engine/StateHash.h"
#include "play/FrameUpdate.h"
#include "play/Sprites.h"
#include "shell/glue/Pointer.h"

static_assert(NB_GLYPHS == SpriteRects::kGlyphCount, "one number glyph per glyph of the sprite collection");

// Copies the symbol and horizontal extent from the sprite collection's glyph table; the
// static_assert above keeps the eleven indices within it.
static constexpr NumberGlyph GlyphOfSheet(int i) {
    return {SpriteRects::kGlyphs[i].symbol, SpriteRects::kGlyphs[i].left, SpriteRects::kGlyphs[i].right};
}

// The number font as the sprite collection lays it out.
const NumberGlyph characters[NB_GLYPHS] = {
    GlyphOfSheet(0), GlyphOfSheet(1), GlyphOfSheet(2), GlyphOfSheet(3), GlyphOfSheet(4),  GlyphOfSheet(5),
    GlyphOfSheet(6), GlyphOfSheet(7), GlyphOfSheet(8), GlyphOfSheet(9), GlyphOfSheet(10),
};

static const int kStartTimeBonus = 999;
static const int kFramesPerBonusPoint = 70;   // one point every 71 frames
static const int kGlyphSheetX = SpriteRects::kGlyphBaseX;
static const int kGlyphSheetY = SpriteRects::kGlyphTop;
static const int kGlyphHeight = SpriteRects::kGlyphBottom - SpriteRects::kGlyphTop;

// Status is reset first, which also puts the medium bat back; then three lives, a bonus of 999 and
// no score.
void Player_ResetPlayer() {
    Player_ResetStatus();
    playerInfo.lives = PLAYER_START_LIVES;
    playerInfo.timeBonus = kStartTimeBonus;
    playerInfo.score = 0;
}

void Player_ResetStatus() {
    playerInfo.lightBalls = false;
    playerInfo.heavyBalls = false;
    playerInfo.batFrozen = false;
    playerInfo.spaceInvaders = false;
    playerInfo.explodeAll = false;
    playerInfo.heavyBallsTimer = 0;
    playerInfo.lightBallsTimer = 0;
    playerInfo.batFrozenTimer = 0;
    curBat = BAT_MEDIUM;
}

// The argument is not used.
void Player_UpdateStatus(bool) {
    statusTick += 1;
    // The bonus stops at 0 rather than going negative.
    if (statusTick > kFramesPerBonusPoint) {
        playerInfo.timeBonus -= 1;
        if (playerInfo.timeBonus <= 0)
            playerInfo.timeBonus = 0;
        statusTick = 0;
    }
    // The heavy and light timers are not counted down here; each effect ends on the call that
    // finds its timer at exactly 1.
    if (playerInfo.heavyBallsTimer == 1) {
        playerInfo.heavyBallsTimer = 0;
        playerInfo.heavyBalls = false;
    }
    if (playerInfo.lightBallsTimer == 1) {
        playerInfo.lightBallsTimer = 0;
        playerInfo.lightBalls = false;
    }
    // The frozen timer is counted down here: from 3 the bat thaws on the third call, and a timer
    // already at 0 or below thaws it on the next call.
    if (playerInfo.batFrozen) {
        playerInfo.batFrozenTimer -= 1;
        if (playerInfo.batFrozenTimer <= 0)
            playerInfo.batFrozen = false;
    }
}

// A character missing from the font maps to glyph 0.
int16_t NB_GetCharIndexInTable(char ch) {
    for (int16_t i = 0; i < NB_GLYPHS; i++)
        if (characters[i].symbol == ch)
            return i;
    return 0;
}

// Right-aligned at x: the digits are drawn from the last one leftwards.
void NB_DisplayNumber(long value, long x, long y) {
    char text[256];
    const int n = std::snprintf(text, sizeof(text), "%ld", value);
    // Each glyph moves x left by its width before it is drawn, so for 42 the 2 ends at the right
    // edge and the 4 sits just left of it; if snprintf fails, n is negative and nothing is drawn.
    for (int i = n - 1; i >= 0; i--) {
        const NumberGlyph &g = characters[NB_GetCharIndexInTable(text[i])];
        x -= g.right - g.left;
        if (surf_SpriteCollection)
            BlitTransparentSurface(surf_SpriteCollection, kGlyphSheetX + g.left, kGlyphSheetY,
                                   kGlyphSheetX + g.right, kGlyphSheetY + kGlyphHeight, x, y);
    }
}

// PlayerInfo has no initialisers, so value-initialisation leaves every flag, timer and counter
// zero.
void PlayerState_Reset(PlayerState &s) { s = PlayerState(); }

// Every PlayerInfo field is hashed; statusTick is not.
void PlayerState_Hash(const PlayerState &s, StateHash &h) {
    const PlayerInfo &p = s.playerInfo;
    h.add(p.score);
    h.add(p.lives);
    h.add(p.timeBonus);
    h.add(p.lightBalls);
    h.add(p.heavyBalls);
    h.add(p.batFrozen);
    h.add(p.spaceInvaders);
    h.add(p.heavyBallsTimer);
    h.add(p.lightBallsTimer);
    h.add(p.batFrozenTimer);
    h.add(p.spaceInvadersTimer);
    h.add(p.explodeAll);
}
