// The level editor's picture sheet drawn to the layout of tools/editor/EditorSheet.h.
// Needs: tools/forge/common (canvas, BMP writer), tools/editor/EditorSheet.h (the layout).
#pragma once
#include <string>

namespace editorforge {

// Writes <gameFolder>/data/editor/sheet.bmp; false when it cannot be written.
bool forgeEditorSheet(const std::string &gameFolder);

} // namespace editorforge
