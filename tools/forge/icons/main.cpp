// forge_icons <gamefolder>: draws the desktop icons of the game and the level editor,
// <gamefolder>/icons/hicolor/<size>x<size>/apps/*.png.
#include "tools/forge/icons/Icons.h"

#include <cstdio>

int main(int argc, char **argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <gamefolder>\n", argv[0]);
        return 2;
    }
    if (!icons::forgeIcons(argv[1])) {
        std::fprintf(stderr, "forge_icons: could not write the icons\n");
        return 1;
    }
    return 0;
}
