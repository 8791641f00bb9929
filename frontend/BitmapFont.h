// The high-score screen's bitmap font: 40 glyphs cut from a normal and a glowing font
// picture, drawn packed by glyph width or, for digits, at a fixed pitch.
// Needs: engine (pictures), shell/glue (blits).
#pragma once

#include "frontend/Alphabet.h"

class KGraphic;

extern KGraphic *surf_Fonte;       // normal font
extern KGraphic *surf_FonteOn;     // glowing font

// The glyph of a character, the blank for any character the font lacks.
int GetCharIndexInTable(char ch);
// Text drawn from the top-left of its first glyph.
void DisplayText(const char *text, short x, short y);
void DisplayTextGlow(const char *text, short x, short y);
void DisplayTextReg(const char *text, short x, short y);   // 16 pixels a glyph
