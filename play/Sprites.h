// The sprite collection "data\sprites\bigplanche.bmp": one picture holding the small
// sprites of the game (fruit, capsules, captions, rope, number font, bullet, cartridge
// cases, the attract label). The menu loads it for the whole menu run; the game draws
// from it.
// Needs: engine (pictures), shell/glue (paths, picture makers).
#pragma once

class KGraphic;

extern KGraphic *surf_SpriteCollection;

bool Sprites_Load();    // false: the picture could not be loaded
void Sprites_Free();
