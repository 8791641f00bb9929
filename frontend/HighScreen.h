// The high-score screen: viewing the table and entering a three-letter name, written in
// the bitmap font.
// Needs: engine (pictures, keys), audio (music), shell/glue (pointer, blits, pictures),
// play (the panel doors), frontend (the table, the font).
#pragma once
#include <cstdint>

#include "frontend/BitmapFont.h"

class KGraphic;

#define NAME_LETTERS 3

extern KGraphic *surf_HighscoreFond;
extern KGraphic *surf_backh;

extern int32_t winningLine;        // line won by the submitted score, -1 for none
extern int32_t winningLineTimer;   // blink counter of that line, -1 when there is none
extern int32_t curnamepos;         // where the next letter goes, 0..2; -1 when only viewing
extern char curname[256];
extern char curmsg[256];

// name entry
char GetCharInBuffer();
char GetNextKey();

void DisplayHighscores();
// score >= 0: enter it and type a name (false when it does not make the table);
// score < 0: only show the table.
bool LaunchHighscores(long score);
