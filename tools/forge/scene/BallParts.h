// The coconut ball as one drawing, for the ball sheet and for the game's icons.
#pragma once
#include <cairo.h>

namespace scene {

// One coconut, 20 pixels across, centred on (cx, cy) and turned by `angle`: the fibres
// and pores roll with it, the light stays where it is.
void drawCoconut(cairo_t *cr, double cx, double cy, double angle);

} // namespace scene
