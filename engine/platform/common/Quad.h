// A quad of the scene as a GL-style renderer draws it: four corners in the frame with y up
// from the scene's bottom edge, each with its picture coordinates. Shared by the backends
// that draw with a GPU.
#pragma once
#include "engine/platform/Platform.h"

struct QuadCorners {
    int vx[4], vy[4];        // scene pixels, y up
    float tx[4], ty[4];      // picture coordinates times the scale asked for
};

// sceneHeight: the scene's height (KGraphic::setScreenSize); scaleX, scaleY: 1 for
// coordinates in picture pixels, one over the stored side for normalised ones.
QuadCorners Quad_Corners(const KQuad &quad, int sceneHeight, float scaleX, float scaleY);
