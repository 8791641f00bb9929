// The playfield's side walls: the balls bounce between x 170 (where the left status panel
// ends) and x 786 (where the right border begins). Bricks, fruit and cartridge cases keep
// within them too. A header of its own rather than part of LevelFile.h: the walls belong
// to the scene, not to the map file, and the data forge paints and checks against them
// without the level catalogue.
// Needs: nothing.
#pragma once

constexpr int kPlayfieldLeft = 170;
constexpr int kPlayfieldRight = 786;
