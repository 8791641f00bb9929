// The editor's panel over the game's left panel: the palette of brick designs grouped by
// strength class, and under it the selected bricks or the brush (design, strength in its
// class, bonus by name with the capsule's picture). Along the bottom: the file and the "prove it" run, the level's
// settings (a setting with a problem in the alert colour), and the status line.
// Needs: the editor's state, its text and sheet, the game's pictures (bricks, capsules).
#pragma once
#include "tools/editor/EditorState.h"

// Where a design sits in the palette (its brick's rectangle on screen).
struct EditorPaletteSlot {
    int design;
    EditorRect rect;
};
const std::vector<EditorPaletteSlot> &EditorPanel_Palette();
// The palette's design at (x, y), or -1.
int EditorPanel_DesignAt(int x, int y);
// The lowest pixel row the palette and brush use: the panel must hold them.
int EditorPanel_Bottom();

// The lines under the palette: the selected bricks (their design, strength and bonus, or
// "mixed" where they differ), else the brush; the bonus's capsule is drawn under them.
std::vector<std::string> EditorPanel_BrushLines(const EditorState &s);
// A bonus as a designer knows it ("Extra life", "none"), and a strength with its class.
std::string EditorPanel_BonusName(int bonus);
std::string EditorPanel_StrengthText(int strength);

void EditorPanel_Draw(const EditorState &s);

// What the status line says now (the last command's word, else the problem under the
// pointer or stepped to, else the first problem, else that the level is sound).
std::string EditorPanel_StatusText(const EditorState &s);
