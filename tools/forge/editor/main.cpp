// forge_editor <gamefolder>: draws the level editor's picture sheet, data/editor/sheet.bmp.
#include "tools/forge/editor/EditorSheetPicture.h"

#include <cstdio>

int main(int argc, char **argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <gamefolder>\n", argv[0]);
        return 2;
    }
    if (!editorforge::forgeEditorSheet(argv[1])) {
        std::fprintf(stderr, "forge_editor: could not write the editor's sheet\n");
        return 1;
    }
    return 0;
}
