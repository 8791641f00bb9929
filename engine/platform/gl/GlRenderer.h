// The renderer of the backends that draw with a GPU: one small shader program that draws
// textured quads with the transform the world view makes, on desktop GL 2.1 and on
// OpenGL ES 2 / WebGL 1 alike. A backend names the context it draws on and how to find
// the GL 2.0 entry points there; the rest of GL it uses is GL 1.1, linked directly.
#pragma once
#include <cstdint>

struct KQuad;

// A world view: the scene moved by (x, y), turned and zoomed about its centre.
struct GlView {
    int sw, sh;
    float x, y, angle, zoom;
    bool clear;
};

// A quad as GL draws it: the texture and how it is bound, the blend, the corners.
struct GlQuad {
    uint32_t textureId;
    int textureWidth, textureHeight;   // 0: no such picture, drawn white
    bool smooth;
    int blend;               // KBlendMode
    int vx[4], vy[4];        // GL frame, y up
    float tx[4], ty[4];      // the picture's pixels
};

typedef void *(*GlProcFinder)(const char *name);

// A quad of the scene (sceneHeight tall) as GL draws it, from its picture's texture as
// uploaded: its stored size (0 x 0: none, drawn white) and smoothing.
GlQuad GlQuad_Of(const KQuad &quad, int sceneHeight, int textureWidth, int textureHeight, bool smooth);
// The bound texture clamped at its edges and smoothed or not when drawn scaled.
void GlTexture_Params(bool smooth);
// The scene's width x height RGBA pixels, rows top down, sampled from what GL read back:
// drawnWidth x drawnHeight pixels of rows stride pixels apart, from the bottom up.
void Gl_RowsTopDown(const uint8_t *drawn, int stride, int drawnWidth, int drawnHeight, int width, int height,
                    uint8_t *rgba);

// The context drawn on from now on (its program is made the first time it draws there).
void GlRenderer_Use(const void *context, GlProcFinder find);
void GlRenderer_View(const GlView &view);
void GlRenderer_Reset();                 // the quads after it drawn without the world view
void GlRenderer_Quad(const GlQuad &quad);
void GlRenderer_Release();               // before the context goes
