// The GPU backends' renderer: one small shader program that draws textured quads with the
// transform the world view makes. Its GLSL keeps to what desktop GL 2.1 (GLSL 1.10) and
// OpenGL ES 2 / WebGL 1 (GLSL ES 1.00) both accept, so the same renderer serves all of
// them. The transforms are worked out as the fixed pipeline worked them out (same
// operations, same order, in float), so the frames keep their pixels.
#include "engine/platform/gl/GlRenderer.h"
#include "engine/KTrace.h"
#include "engine/platform/Platform.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include "engine/platform/common/Quad.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#ifndef GL_CLAMP_TO_EDGE
#define GL_CLAMP_TO_EDGE 0x812F
#endif

namespace {

const char *const VERTEX_SHADER =
    "attribute vec2 position;\n"
    "attribute vec2 picturePoint;\n"
    "uniform mat4 transform;\n"
    "varying vec2 texel;\n"
    "void main() {\n"
    "    texel = picturePoint;\n"
    "    gl_Position = transform * vec4(position, 0.0, 1.0);\n"
    "}\n";

// The picture is addressed in its own pixels, as a rectangle texture is: unsmoothed, the
// pixel is picked by flooring (exactly, whatever the picture's size) and sampled at its
// centre. A quad without a picture comes out white, as the fixed pipeline drew it.
const char *const FRAGMENT_SHADER =
    "#ifdef GL_ES\n"
    "#ifdef GL_FRAGMENT_PRECISION_HIGH\n"
    "precision highp float;\n"
    "#else\n"
    "precision mediump float;\n"
    "#endif\n"
    "#endif\n"
    "uniform sampler2D picture;\n"
    "uniform vec2 pictureSize;\n"
    "uniform float smoothed;\n"
    "uniform float untextured;\n"
    "varying vec2 texel;\n"
    "void main() {\n"
    "    vec2 at = mix(floor(texel) + 0.5, texel, smoothed) / pictureSize;\n"
    "    gl_FragColor = mix(texture2D(picture, at), vec4(1.0), untextured);\n"
    "}\n";

const GLuint ATTRIB_POSITION = 0, ATTRIB_PICTURE_POINT = 1;

// The GL 2.0 entry points, found once per context.
struct Gl2 {
    PFNGLCREATESHADERPROC CreateShader;
    PFNGLSHADERSOURCEPROC ShaderSource;
    PFNGLCOMPILESHADERPROC CompileShader;
    PFNGLGETSHADERIVPROC GetShaderiv;
    PFNGLDELETESHADERPROC DeleteShader;
    PFNGLCREATEPROGRAMPROC CreateProgram;
    PFNGLATTACHSHADERPROC AttachShader;
    PFNGLBINDATTRIBLOCATIONPROC BindAttribLocation;
    PFNGLLINKPROGRAMPROC LinkProgram;
    PFNGLGETPROGRAMIVPROC GetProgramiv;
    PFNGLDELETEPROGRAMPROC DeleteProgram;
    PFNGLUSEPROGRAMPROC UseProgram;
    PFNGLGETUNIFORMLOCATIONPROC GetUniformLocation;
    PFNGLUNIFORMMATRIX4FVPROC UniformMatrix4fv;
    PFNGLUNIFORM1IPROC Uniform1i;
    PFNGLUNIFORM1FPROC Uniform1f;
    PFNGLUNIFORM2FPROC Uniform2f;
    PFNGLGENBUFFERSPROC GenBuffers;
    PFNGLDELETEBUFFERSPROC DeleteBuffers;
    PFNGLBINDBUFFERPROC BindBuffer;
    PFNGLBUFFERDATAPROC BufferData;
    PFNGLVERTEXATTRIBPOINTERPROC VertexAttribPointer;
    PFNGLENABLEVERTEXATTRIBARRAYPROC EnableVertexAttribArray;
};

GlProcFinder finder = nullptr;

template <typename T> bool Find(T &fn, const char *name)
{
    fn = finder ? reinterpret_cast<T>(finder(name)) : nullptr;
    return fn != nullptr;
}

bool FindAll(Gl2 &g)
{
    return Find(g.CreateShader, "glCreateShader") && Find(g.ShaderSource, "glShaderSource") &&
           Find(g.CompileShader, "glCompileShader") && Find(g.GetShaderiv, "glGetShaderiv") &&
           Find(g.DeleteShader, "glDeleteShader") && Find(g.CreateProgram, "glCreateProgram") &&
           Find(g.AttachShader, "glAttachShader") && Find(g.BindAttribLocation, "glBindAttribLocation") &&
           Find(g.LinkProgram, "glLinkProgram") && Find(g.GetProgramiv, "glGetProgramiv") &&
           Find(g.DeleteProgram, "glDeleteProgram") && Find(g.UseProgram, "glUseProgram") &&
           Find(g.GetUniformLocation, "glGetUniformLocation") && Find(g.UniformMatrix4fv, "glUniformMatrix4fv") &&
           Find(g.Uniform1i, "glUniform1i") && Find(g.Uniform1f, "glUniform1f") && Find(g.Uniform2f, "glUniform2f") &&
           Find(g.GenBuffers, "glGenBuffers") && Find(g.DeleteBuffers, "glDeleteBuffers") &&
           Find(g.BindBuffer, "glBindBuffer") && Find(g.BufferData, "glBufferData") &&
           Find(g.VertexAttribPointer, "glVertexAttribPointer") &&
           Find(g.EnableVertexAttribArray, "glEnableVertexAttribArray");
}

// A 4 x 4 matrix, column by column, as GL keeps it.
struct Matrix {
    float m[16];
};

const Matrix IDENTITY = {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};

// a times b, each element summed in the same order as the fixed pipeline's.
Matrix Times(const Matrix &a, const Matrix &b)
{
    Matrix p;
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++)
            p.m[j * 4 + i] = a.m[0 * 4 + i] * b.m[j * 4 + 0] + a.m[1 * 4 + i] * b.m[j * 4 + 1] +
                             a.m[2 * 4 + i] * b.m[j * 4 + 2] + a.m[3 * 4 + i] * b.m[j * 4 + 3];
    return p;
}

void Translate(Matrix &t, float x, float y)
{
    float *m = t.m;
    for (int i = 0; i < 4; i++)
        m[12 + i] = m[i] * x + m[4 + i] * y + m[8 + i] * 0.0f + m[12 + i];
}

void Scale(Matrix &t, float x, float y, float z)
{
    float *m = t.m;
    for (int i = 0; i < 4; i++) {
        m[i] *= x;
        m[4 + i] *= y;
        m[8 + i] *= z;
    }
}

// A turn about the z axis by degrees (none at 0, as glRotatef leaves it).
void Rotate(Matrix &t, float degrees)
{
    if (degrees == 0.0f)
        return;
    const float s = sinf((float)(degrees * M_PI / 180.0)), c = cosf((float)(degrees * M_PI / 180.0));
    Matrix r = IDENTITY;
    r.m[0] = c;
    r.m[5] = c;
    r.m[4] = -s;   // row 0, column 1
    r.m[1] = s;    // row 1, column 0
    t = Times(t, r);
}

// glOrtho(0, width, 0, height, nearZ, farZ) applied to the identity.
Matrix Ortho(float width, float height, float nearZ, float farZ)
{
    Matrix o = IDENTITY;
    o.m[0] = 2.0f / width;
    o.m[5] = 2.0f / height;
    o.m[10] = -2.0f / (farZ - nearZ);
    o.m[12] = -(width + 0.0f) / width;
    o.m[13] = -(height + 0.0f) / height;
    o.m[14] = -(farZ + nearZ) / (farZ - nearZ);
    return Times(IDENTITY, o);
}

struct Renderer {
    const void *context = nullptr;     // the context the program belongs to
    bool ready = false;
    Gl2 gl;
    GLuint program = 0, buffer = 0;
    GLint transformAt = -1, sizeAt = -1, smoothedAt = -1, untexturedAt = -1;
    Matrix projection = IDENTITY, view = IDENTITY;
};

Renderer &R()
{
    static Renderer r;
    return r;
}

const void *inUse = nullptr;   // the context the backend draws on

GLuint Compile(Gl2 &g, GLenum kind, const char *source)
{
    const GLuint shader = g.CreateShader(kind);
    g.ShaderSource(shader, 1, &source, nullptr);
    g.CompileShader(shader);
    GLint ok = 0;
    g.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        g.DeleteShader(shader);
        return 0;
    }
    return shader;
}

// Nothing can be drawn on this context: said once on standard error, so a player with a
// black window (a driver without OpenGL 2.0 shaders) learns why.
bool Unready(const char *why)
{
    static bool told = false;
    if (!told)
        std::fprintf(stderr, "zumbo: nothing can be drawn: %s\n", why);
    told = true;
    return false;
}

// The program for the context in use, made the first time it draws.
bool Ready()
{
    Renderer &r = R();
    if (r.context == inUse && r.context)
        return r.ready;
    GlRenderer_Release();
    r.context = inUse;
    Gl2 &g = r.gl;
    if (!r.context)
        return false;
    if (!FindAll(g))
        return Unready("the OpenGL driver has no shaders (OpenGL 2.0 is needed)");
    const GLuint vs = Compile(g, GL_VERTEX_SHADER, VERTEX_SHADER), fs = Compile(g, GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
    if (vs && fs) {
        r.program = g.CreateProgram();
        g.AttachShader(r.program, vs);
        g.AttachShader(r.program, fs);
        g.BindAttribLocation(r.program, ATTRIB_POSITION, "position");
        g.BindAttribLocation(r.program, ATTRIB_PICTURE_POINT, "picturePoint");
        g.LinkProgram(r.program);
        GLint linked = 0;
        g.GetProgramiv(r.program, GL_LINK_STATUS, &linked);
        if (!linked) {
            g.DeleteProgram(r.program);
            r.program = 0;
        }
    }
    if (vs)
        g.DeleteShader(vs);
    if (fs)
        g.DeleteShader(fs);
    if (!r.program)
        return Unready("the OpenGL driver refused the game's shader program");
    g.UseProgram(r.program);
    g.Uniform1i(g.GetUniformLocation(r.program, "picture"), 0);
    r.transformAt = g.GetUniformLocation(r.program, "transform");
    r.sizeAt = g.GetUniformLocation(r.program, "pictureSize");
    r.smoothedAt = g.GetUniformLocation(r.program, "smoothed");
    r.untexturedAt = g.GetUniformLocation(r.program, "untextured");
    g.GenBuffers(1, &r.buffer);
    g.BindBuffer(GL_ARRAY_BUFFER, r.buffer);
    g.EnableVertexAttribArray(ATTRIB_POSITION);
    g.EnableVertexAttribArray(ATTRIB_PICTURE_POINT);
    r.ready = true;
    KTrace_Mark("shader program made");
    return true;
}

} // namespace

GlQuad GlQuad_Of(const KQuad &q, int sceneHeight, int textureWidth, int textureHeight, bool smooth)
{
    const QuadCorners c = Quad_Corners(q, sceneHeight, 1.0f, 1.0f);
    GlQuad g;
    g.textureId = q.picture;
    g.textureWidth = textureWidth;
    g.textureHeight = textureHeight;
    g.smooth = smooth;
    g.blend = q.blend;
    memcpy(g.vx, c.vx, sizeof g.vx);
    memcpy(g.vy, c.vy, sizeof g.vy);
    memcpy(g.tx, c.tx, sizeof g.tx);
    memcpy(g.ty, c.ty, sizeof g.ty);
    return g;
}

void GlTexture_Params(bool smooth)
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
}

void Gl_RowsTopDown(const uint8_t *drawn, int stride, int drawnWidth, int drawnHeight, int width, int height,
                    uint8_t *rgba)
{
    for (int y = 0; y < height; y++) {   // y counts GL rows, from the bottom
        const int sy = (int)((long)y * drawnHeight / height);
        uint8_t *row = rgba + (size_t)(height - 1 - y) * width * 4;
        for (int x = 0; x < width; x++) {
            const int sx = (int)((long)x * drawnWidth / width);
            memcpy(row + (size_t)x * 4, &drawn[((size_t)sy * stride + sx) * 4], 4);
        }
    }
}

void GlRenderer_Use(const void *context, GlProcFinder find)
{
    inUse = context;
    finder = find;
}

void GlRenderer_Release()
{
    Renderer &r = R();
    if (r.ready && r.context == inUse) {
        r.gl.DeleteBuffers(1, &r.buffer);
        r.gl.DeleteProgram(r.program);
    }
    r = Renderer();
}

void GlRenderer_View(const GlView &v)
{
    Renderer &r = R();
    Ready();
    r.projection = Ortho((float)v.sw, (float)v.sh, -100, 100);
    if (v.clear)
        glClear(GL_COLOR_BUFFER_BIT);
    Matrix m = IDENTITY;
    Translate(m, (float)(v.sw / 2), (float)(v.sh / 2));
    Rotate(m, v.angle);
    Scale(m, v.zoom, v.zoom, 0);
    Translate(m, (float)-(v.sw / 2), (float)-(v.sh / 2));
    Translate(m, v.x, v.y);
    r.view = m;
}

void GlRenderer_Reset() { R().view = IDENTITY; }

// The quad as two triangles over the same diagonal the fixed pipeline split it on.
void GlRenderer_Quad(const GlQuad &b)
{
    Renderer &r = R();
    if (!Ready())
        return;
    Gl2 &g = r.gl;
    if (b.blend != PLAT_BLEND_COPY) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, b.blend == PLAT_BLEND_OVER ? GL_ONE_MINUS_SRC_ALPHA : GL_DST_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    glBindTexture(GL_TEXTURE_2D, b.textureId);
    const Matrix transform = Times(r.projection, r.view);
    g.UniformMatrix4fv(r.transformAt, 1, GL_FALSE, transform.m);
    const bool textured = b.textureWidth > 0 && b.textureHeight > 0;
    g.Uniform1f(r.untexturedAt, textured ? 0.0f : 1.0f);
    g.Uniform2f(r.sizeAt, textured ? (float)b.textureWidth : 1.0f, textured ? (float)b.textureHeight : 1.0f);
    g.Uniform1f(r.smoothedAt, b.smooth ? 1.0f : 0.0f);
    static const int ORDER[6] = {0, 1, 3, 1, 2, 3};
    float vertices[6][4];
    for (int k = 0; k < 6; k++) {
        const int i = ORDER[k];
        vertices[k][0] = (float)b.vx[i];
        vertices[k][1] = (float)b.vy[i];
        vertices[k][2] = b.tx[i];
        vertices[k][3] = b.ty[i];
    }
    g.BindBuffer(GL_ARRAY_BUFFER, r.buffer);
    g.BufferData(GL_ARRAY_BUFFER, sizeof vertices, vertices, GL_STREAM_DRAW);
    g.VertexAttribPointer(ATTRIB_POSITION, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    g.VertexAttribPointer(ATTRIB_PICTURE_POINT, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                          reinterpret_cast<const void *>(2 * sizeof(float)));
    glDrawArrays(GL_TRIANGLES, 0, 6);
}
