// The web backend's drawing: pictures as WebGL textures at their own size, each quad
// drawn at once by the shared GL renderer (the browser shows the frame when the game
// yields), and the grab read back from the canvas, which keeps its frame.
#include "engine/platform/Platform.h"
#include "engine/platform/gl/GlRenderer.h"
#include "engine/platform/gl/GlTextures.h"
#include "engine/platform/web/WebState.h"

#include <GLES2/gl2.h>
#include <vector>

namespace {

bool HasAlpha(int depth) { return depth == PLAT_PICTURE_RGBA8 || depth == PLAT_PICTURE_RGBA; }

} // namespace

bool Plat_PicturesAnySize() { return true; }

// WebGL 1 keeps every texture as RGBA; one asked for without alpha gets an opaque one, as
// a texture without alpha reads on the desktop.
uint32_t Plat_PictureUpload(int width, int height, const uint8_t *rgba, int depth, bool smooth, const char *)
{
    if (!Web().context || width <= 0 || height <= 0)
        return 0;
    std::vector<uint8_t> opaque;
    if (!HasAlpha(depth) && rgba) {
        opaque.assign(rgba, rgba + (size_t)width * height * 4);
        for (size_t i = 3; i < opaque.size(); i += 4)
            opaque[i] = 255;
        rgba = opaque.data();
    }
    GLuint id = 0;
    glGenTextures(1, &id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    GlTexture_Params(smooth);
    GlTextures_Keep(id, width, height, smooth);
    return id;
}

void Plat_PictureDelete(uint32_t id)
{
    if (!Web().context || !id)
        return;
    GlTextures_Forget(id);
    GLuint name = id;
    glDeleteTextures(1, &name);
}

void Plat_ScreenSetup(int, int height) { Web().screenHeight = height; }

void Plat_WorldView(int sw, int sh, float x, float y, float angle, float zoom, bool clear)
{
    if (Web().context)
        GlRenderer_View(GlView{sw, sh, x, y, angle, zoom, clear});
}

void Plat_ResetView()
{
    if (Web().context)
        GlRenderer_Reset();
}

// A picture that is not (or no longer) there is drawn untextured.
void Plat_DrawQuad(const KQuad &q)
{
    if (!Web().context)
        return;
    GlRenderer_Quad(GlTextures_Quad(q, Web().screenHeight));
}

// The canvas holds the scene at its own size: read back whole, rows turned top down.
bool Plat_GrabScreen(int width, int height, uint8_t *rgba)
{
    const WebState &w = Web();
    if (!w.context || w.sceneWidth <= 0 || w.sceneHeight <= 0)
        return false;
    std::vector<uint8_t> drawn((size_t)w.sceneWidth * w.sceneHeight * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w.sceneWidth, w.sceneHeight, GL_RGBA, GL_UNSIGNED_BYTE, drawn.data());
    Gl_RowsTopDown(drawn.data(), w.sceneWidth, w.sceneWidth, w.sceneHeight, width, height, rgba);
    return true;
}
