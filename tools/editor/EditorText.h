// The editor's lettering: text in the fixed-pitch font of its picture sheet, each
// character an opaque cell on a dark paper, so a line of text is its own dark strip.
// Needs: engine (pictures), shell/glue (paths, blits), tools/editor/EditorSheet.h.
#pragma once
#include "tools/editor/EditorSheet.h"

#include <string>

bool EditorText_Load();      // false when data/editor/sheet.bmp cannot be loaded
void EditorText_Free();

// Draws `text` with its first cell's top-left corner at (x, y); returns the x after it.
int EditorText_Draw(const std::string &text, int x, int y,
                    EditorSheet::TextColour colour = EditorSheet::TEXT_PLAIN);
// `text` cut or padded with spaces to exactly `cells` characters.
std::string EditorText_Fit(const std::string &text, size_t cells);
int EditorText_Width(const std::string &text);

// A frame of `mark` around the rectangle (left, top)-(right, bottom), inside it.
void EditorText_Frame(int left, int top, int right, int bottom, EditorSheet::Mark mark);
// One grid dot at (x, y).
void EditorText_Dot(int x, int y);
// The paper over the rectangle (left, top)-(right, bottom).
void EditorText_Box(int left, int top, int right, int bottom);
