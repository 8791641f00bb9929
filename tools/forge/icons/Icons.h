// The desktop icons of the game and of its level editor: one picture drawn at every size
// a desktop asks for, written as PNG files in the icon theme's folder layout below
// <game folder>/icons/, from where the install rules copy them.
#pragma once
#include <string>

namespace icons {

enum IconKind { ICON_GAME, ICON_EDITOR, ICON_KINDS };

// The names the desktop entries give as Icon=.
constexpr const char *kIconNames[ICON_KINDS] = {"zumborumble", "zumborumble-editor"};
constexpr int kIconSizes[] = {48, 128, 256};
constexpr int kDesignSize = 256;   // the size the drawing is laid out at; the others are scaled

// "icons/hicolor/<size>x<size>/apps/<name>.png", below the game folder.
inline std::string iconFile(IconKind kind, int size) {
    const std::string side = std::to_string(size);
    return "icons/hicolor/" + side + "x" + side + "/apps/" + kIconNames[kind] + ".png";
}

bool forgeIcons(const std::string &gameFolder);

} // namespace icons
