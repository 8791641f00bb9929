// A quad's corners: the rectangle's size in whole pixels, placed with its top left at the
// destination, in the y-up frame, and the picture corner each vertex takes when mirrored.
#include "engine/platform/common/Quad.h"

// The four picture corners for the four vertices, by (flipX, flipY): index 0 takes
// (x1 or x2), index 1 (y1 or y2).
static const bool FLIP_CORNERS[2][2][4][2] = {
    // flipX false
    {{{0, 0}, {0, 1}, {1, 1}, {1, 0}},     // flipY false: as in the picture
     {{0, 1}, {0, 0}, {1, 0}, {1, 1}}},    // flipY true: top-bottom
    // flipX true
    {{{1, 0}, {1, 1}, {0, 1}, {0, 0}},     // left-right
     {{1, 1}, {1, 0}, {0, 0}, {0, 1}}},    // half a turn
};

QuadCorners Quad_Corners(const KQuad &q, int sceneHeight, float scaleX, float scaleY)
{
    QuadCorners c;
    const short glY = (short)(sceneHeight - q.destY);
    const short W = (short)(int)(q.x2 - q.x1), H = (short)(int)(q.y2 - q.y1);
    const int vx[4] = {q.destX, q.destX, q.destX + W, q.destX + W};
    const int vy[4] = {glY, glY - H, glY - H, glY};
    for (int i = 0; i < 4; i++) {
        const bool *corner = FLIP_CORNERS[q.flipX][q.flipY][i];
        c.vx[i] = vx[i];
        c.vy[i] = vy[i];
        c.tx[i] = (corner[0] ? q.x2 : q.x1) * scaleX;
        c.ty[i] = (corner[1] ? q.y2 : q.y1) * scaleY;
    }
    return c;
}
