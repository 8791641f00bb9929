// The sdl backend's drawing: pictures as 2D textures at the size the engine uploads, the
// quads worked out in GL's frame, and reading the front buffer back. World views, view
// resets and quads are held in the frame list (SdlFrame.cpp) and drawn by the renderer
// (GlRenderer.cpp) when the frame is shown.
#include "engine/KGraphic.h"
#include "engine/platform/Platform.h"
#include "engine/platform/gl/GlTextures.h"
#include "engine/platform/sdl/SdlState.h"

#include <GL/gl.h>
#include <vector>


static GLint internalFormat(int depth)
{
    switch (depth) {
    case PLAT_PICTURE_RGBA8:
        return GL_RGBA8;
    case PLAT_PICTURE_RGB8:
        return GL_RGB8;
    case PLAT_PICTURE_RGBA:
        return GL_RGBA;
    default:
        return GL_RGB;
    }
}

uint32_t Plat_PictureUpload(int width, int height, const uint8_t *rgba, int depth, bool smooth, const char *)
{
    if (Sdl().software)
        return Sdl_SoftTextureCreate(width, height, rgba);
    if (!Sdl().context)
        return 0;
    // The held blits are drawn first: they bind their own textures.
    Sdl_FlushFrame();
    glFlush();
    const GLenum target = GL_TEXTURE_2D;
    GLuint id = 0;
    glGenTextures(1, &id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glBindTexture(target, id);
    glTexImage2D(target, 0, internalFormat(depth), width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    GlTexture_Params(smooth);
    GlTextures_Keep(id, width, height, smooth);
    Sdl_TextureMade(id);
    return id;
}

void Plat_PictureDelete(uint32_t id)
{
    if (Sdl().software)
        Sdl_SoftTextureDelete(id);
    else if (Sdl().context && id) {
        Sdl_TextureGoing(id);
        GlTextures_Forget(id);
        GLuint name = id;
        glDeleteTextures(1, &name);
    }
}

bool Sdl_TextureSize(uint32_t id, int *width, int *height) { return GlTextures_Size(id, width, height); }

void Plat_ScreenSetup(int, int height) { Sdl().screenHeight = height; }

void Plat_WorldView(int sw, int sh, float x, float y, float angle, float zoom, bool clear)
{
    if (Sdl().software) {
        if (clear)
            Sdl_SoftClear();
        return;
    }
    Sdl_RecordView(GlView{sw, sh, x, y, angle, zoom, clear});
}

void Plat_ResetView() { Sdl_RecordReset(); }

// A picture that is not (or no longer) there is drawn untextured.
void Plat_DrawQuad(const KQuad &q)
{
    if (Sdl().software) {
        Sdl_SoftBlit(q);
        return;
    }
    Sdl_RecordBlit(GlTextures_Quad(q, Sdl().screenHeight));
}

static int powerOfTwo(int n)
{
    int side = 4;
    while (side < n)
        side *= 2;
    return side;
}

// Reading one pixel of a buffer at the middle of the scene.
static void readProbe(GLenum buffer, uint8_t rgba[4])
{
    SdlState &s = Sdl();
    glReadBuffer(buffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(s.viewX + s.viewWidth / 2, s.viewY + s.viewHeight / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glReadBuffer(GL_BACK);
}

// Not every GL can read back the frame on screen: software GL has no readable front
// buffer (but keeps the back buffer after the swap), and other drivers leave both
// undefined. One nearly black frame shown at start-up tells which case this is.
void Sdl_ProbeGrabMode()
{
    SdlState &s = Sdl();
    const uint8_t probe[3] = {3, 5, 7};
    glViewport(s.viewX, s.viewY, s.viewWidth, s.viewHeight);
    glClearColor(probe[0] / 255.0f, probe[1] / 255.0f, probe[2] / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(s.window);
    glFinish();
    uint8_t front[4] = {0, 0, 0, 0}, back[4] = {0, 0, 0, 0};
    readProbe(GL_FRONT, front);
    readProbe(GL_BACK, back);
    auto same = [&](const uint8_t *p) { return p[0] == probe[0] && p[1] == probe[1] && p[2] == probe[2]; };
    s.grabMode = same(front) ? SDL_GRAB_FRONT : same(back) ? SDL_GRAB_BACK_KEPT : SDL_GRAB_COPY;
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    Sdl_DrawWholeNext();
}

// Where neither buffer can be read after the swap, each flip copies the frame it is
// about to show into a texture (on the GL side) and the grab reads that.
void Sdl_KeepFrame()
{
    SdlState &s = Sdl();
    if (!s.context || s.viewWidth <= 0 || s.viewHeight <= 0)
        return;
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    if (!s.frameCopy || s.frameCopyWidth < s.viewWidth || s.frameCopyHeight < s.viewHeight) {
        GLuint copy = s.frameCopy;
        if (!copy)
            glGenTextures(1, &copy);
        s.frameCopy = copy;
        s.frameCopyWidth = powerOfTwo(s.viewWidth);
        s.frameCopyHeight = powerOfTwo(s.viewHeight);
        glBindTexture(GL_TEXTURE_2D, copy);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, s.frameCopyWidth, s.frameCopyHeight, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    glBindTexture(GL_TEXTURE_2D, s.frameCopy);
    glReadBuffer(GL_BACK);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, s.viewX, s.viewY, s.viewWidth, s.viewHeight);
    glBindTexture(GL_TEXTURE_2D, (GLuint)bound);
    s.frameCopied = true;
}

// The scene as the player sees it, rows top down; a scaled scene is sampled back down
// from its drawn size to the scene's own pixels. With the back buffer kept,
// the grab sees the last frame shown as long as nothing was drawn since (the game grabs
// at the start of a frame).
bool Plat_GrabScreen(int width, int height, uint8_t *rgba)
{
    SdlState &s = Sdl();
    if (!s.context || s.viewWidth <= 0 || s.viewHeight <= 0)
        return false;
    const bool copied = s.grabMode == SDL_GRAB_COPY && s.frameCopied;
    const int dw = copied ? s.frameCopyWidth : s.viewWidth;
    const int dh = copied ? s.frameCopyHeight : s.viewHeight;
    std::vector<uint8_t> drawn((size_t)dw * dh * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (copied) {
        GLint bound = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        glBindTexture(GL_TEXTURE_2D, s.frameCopy);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, drawn.data());
        glBindTexture(GL_TEXTURE_2D, (GLuint)bound);
    } else {
        glReadBuffer(s.grabMode == SDL_GRAB_BACK_KEPT ? GL_BACK : GL_FRONT);
        glReadPixels(s.viewX, s.viewY, s.viewWidth, s.viewHeight, GL_RGBA, GL_UNSIGNED_BYTE, drawn.data());
        glReadBuffer(GL_BACK);
    }
    Gl_RowsTopDown(drawn.data(), dw, s.viewWidth, s.viewHeight, width, height, rgba);
    return true;
}
