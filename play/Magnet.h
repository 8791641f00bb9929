// The magnet: an evil ball pushes every other ball away, harder the closer it is, and the
// magnet hum follows how close the nearest ball came.
// Needs: audio (the hum), level (physics values), play (balls).
#pragma once

void MainGame_CalculateAimant();
void MainGame_BlitAimant();
