// KGraphic: a picture file decoded, colour-keyed and uploaded (at its own size, or padded
// into a power-of-two square), the blits that draw it as one quad, the world view and
// the grab.
#include "engine/KGraphic.h"
#include "engine/KMiscTools.h"
#include "engine/KWindow.h"
#include "engine/platform/Platform.h"

#include <cstdio>
#include <cstring>
#include <new>

// Shared by every picture: setScreenSize fills them, the constructor warns while screenWidth is
// still 0, setWorldView passes them on, and grabFrontBuffer sizes its capture from them.
short KGraphic::screenWidth, KGraphic::screenHeight, KGraphic::screenDepth;
// Read at each upload (loadPicture, grabFrontBuffer), so a change reaches only pictures uploaded
// afterwards; setScreenSize sets it back to false.
bool KGraphic::_graphicQuality = true;

// LoadGeneric's buffer begins with this many bytes: width little-endian at bytes 12-13, height at
// 14-15, the bit depth at 16, the rest zero; loadPicture reads the size back from the same
// offsets.
static const int GENERIC_HEADER = 18;
static const int GENERIC_BPP = 32;

KGraphic::KGraphic()
    : textureId(0), alphaOver(true), offscreen(nullptr),
      colorKeyOn(false), colorKeyRed(0), colorKeyGreen(0), colorKeyBlue(0), pictureWidth(0),
      pictureHeight(0), textureWidth(0), textureHeight(0), hotLeft(0), hotTop(0), hotRight(0),
      hotBottom(0), rollX(0), rollY(0), _hasTexture(false)
{
    // Only a warning: the object is still built, and screenWidth stays 0 until setScreenSize is
    // called.
    if (screenWidth == 0)
        KMiscTools::messageBox("Screen Dimensions not specified, you will not see anything",
                               "KGraphic::SetScreenSize Not Called!");
    setAlphaMode(true);
}

KGraphic::~KGraphic()
{
    // The texture goes first, then any decoded bitmap still held; both calls do nothing when there
    // is nothing to free.
    freePicture();
    DeleteBitmap();
}

void KGraphic::setColorKey(bool on, unsigned char red, unsigned char green, unsigned char blue)
{
    colorKeyOn = on;
    colorKeyRed = red;
    colorKeyGreen = green;
    colorKeyBlue = blue;
}

void KGraphic::setAlphaMode(bool mode) { alphaOver = mode; }

int KGraphic::powerOfTwoSide(int n)
{
    // Doubling from 2 while below 4 or below n: n = 600 gives 4, 8, ..., 512, 1024 and returns
    // 1024; n = 0, 1 or 4 all return 4.
    int side = 2;
    while (side < 4 || side < n)
        side *= 2;
    return side;
}

void KGraphic::DeleteBitmap()
{
    // Returning on null lets every failure path and the destructor call this without tracking
    // whether a bitmap exists.
    if (!offscreen)
        return;
    delete[] offscreen->pixels;
    delete offscreen;
    offscreen = nullptr;
}

bool KGraphic::CreateBitmap(short width, short height)
{
    // Zero or negative sizes are refused before anything is allocated; the buffer holds 4 bytes a
    // pixel in the KBitmap layout.
    if (width <= 0 || height <= 0)
        return false;
    pictureWidth = width;
    pictureHeight = height;
    KBitmap *bitmap = new (std::nothrow) KBitmap;
    uint8_t *pixels = new (std::nothrow) uint8_t[(size_t)width * height * 4];
    if (!bitmap || !pixels) {
        delete bitmap;
        delete[] pixels;
        KMiscTools::messageBox("erreur", "Impossible to create  GWorld");
        return false;
    }
    bitmap->width = width;
    bitmap->height = height;
    bitmap->pixels = pixels;
    offscreen = bitmap;
    return true;
}

// The largest picture the game has is 923 pixels wide and 800 x 600 in area; a header
// announcing more than these limits is damaged (or hostile), and its file is refused
// before anything is decoded, as a bitmap that cannot be made.
static const int MAX_PICTURE_SIDE = 4096;
static const long MAX_PICTURE_PIXELS = 2048L * 2048L;

static bool PictureSizeAcceptable(int width, int height)
{
    // Both limits must hold: 923 x 800 passes, but 4096 x 4096 fails the area test (16,777,216 >
    // 4,194,304). The test runs on the decoder's int values, before the cast to short, so an
    // oversized side is refused instead of wrapping.
    return width <= MAX_PICTURE_SIDE && height <= MAX_PICTURE_SIDE && (long)width * height <= MAX_PICTURE_PIXELS;
}

bool KGraphic::LoadFileBitmap(const char *path)
{
    DeleteBitmap();
    char message[600];
    // The message is built before the path is touched, so a null path is reported with an empty
    // name.
    snprintf(message, sizeof(message), "Impossible to load graphic file : %s", path ? path : "");
    int width = 0, height = 0, result = PLAT_DECODE_NO_DECODER;
    void *picture = path ? Plat_PictureOpen(path, &width, &height, &result) : nullptr;
    // A null path leaves result at PLAT_DECODE_NO_DECODER, so it takes this branch like a file no
    // decoder accepts; any other failure to open takes the next one.
    if (!picture && result == PLAT_DECODE_NO_DECODER) {
        KMiscTools::messageBox("erreur", message);
        return false;
    }
    if (!picture) {
        KMiscTools::messageBox("error", "Impossible to draw picture.");
        return false;
    }
    if (!PictureSizeAcceptable(width, height) || !CreateBitmap((short)width, (short)height)) {
        KMiscTools::messageBox("error", "Impossible to create bitmap for file");
        Plat_PictureClose(picture);
        return false;
    }
    // The decoder is closed whichever way the draw goes; on failure offscreen is still allocated,
    // and LoadGeneric deletes it when this returns false.
    bool drawn = Plat_PictureDraw(picture, offscreen);
    Plat_PictureClose(picture);
    if (!drawn) {
        KMiscTools::messageBox("error", "Impossible to draw picture.");
        return false;
    }
    return true;
}

static void putLittle16(unsigned char *at, int value)
{
    // Low byte first: 640 is written as 0x80, then 0x02.
    at[0] = (unsigned char)(value & 0xFF);
    at[1] = (unsigned char)((value >> 8) & 0xFF);
}

static int getLittle16(const unsigned char *at) { return at[0] | (at[1] << 8); }

unsigned char *KGraphic::LoadGeneric(const char *path)
{
    // LoadFileBitmap can fail with offscreen allocated, so it is deleted here too; each path out
    // of this method leaves no bitmap, and the caller owns the returned buffer and frees it with
    // delete[].
    if (!LoadFileBitmap(path)) {
        DeleteBitmap();
        return nullptr;
    }
    const int width = offscreen->width, height = offscreen->height;
    unsigned char *image = new (std::nothrow) unsigned char[GENERIC_HEADER + (size_t)width * height * 4];
    if (!image) {
        KMiscTools::messageBox("out of memory (tmpBitmapBits)", "error");
        DeleteBitmap();
        return nullptr;
    }
    memset(image, 0, GENERIC_HEADER);
    putLittle16(image + 12, width);
    putLittle16(image + 14, height);
    image[16] = GENERIC_BPP;
    for (int k = 0; k < height; k++) {
        // Output row k is source row height - 1 - k: with height 600, row 0 of the output is the
        // bitmap's bottom row 599.
        const uint8_t *src = offscreen->pixels + (size_t)(height - 1 - k) * width * 4;
        unsigned char *dst = image + GENERIC_HEADER + (size_t)k * width * 4;
        for (int x = 0; x < width; x++, src += 4, dst += 4) {
            uint8_t a = src[0], r = src[1], g = src[2], b = src[3];
            // Only the colour is compared; a matching pixel keeps its colour and gets alpha 0.
            if (colorKeyOn && r == colorKeyRed && g == colorKeyGreen && b == colorKeyBlue)
                a = 0;
            dst[0] = b;
            dst[1] = g;
            dst[2] = r;
            dst[3] = a;
        }
    }
    DeleteBitmap();
    return image;
}

static int pictureDepth(bool withAlpha, bool highColour)
{
    // The two flags pick one of four upload formats; highColour chooses the 8-bit-per-channel
    // pair.
    if (highColour)
        return withAlpha ? PLAT_PICTURE_RGBA8 : PLAT_PICTURE_RGB8;
    return withAlpha ? PLAT_PICTURE_RGBA : PLAT_PICTURE_RGB;
}

bool KGraphic::loadPicture(const char *path, bool withAlpha, bool highColour)
{
    // The old texture is dropped before loading, so a failed load leaves the object with no
    // picture.
    freePicture();
    unsigned char *image = LoadGeneric(path);
    if (!image)
        return false;
    const int w = getLittle16(image + 12), h = getLittle16(image + 14);
    pictureWidth = textureWidth = (float)w;
    pictureHeight = textureHeight = (float)h;
    // Taken from the larger side: 923 x 800 gives 1024, and without any-size textures the picture
    // sits in the top-left corner of a 1024 x 1024 square.
    const int side = powerOfTwoSide(w > h ? w : h);

    Plat_ResetView();
    if (!KWindow::getRectangleTexCap())
        textureWidth = textureHeight = (float)side;

    const int tw = (int)textureWidth, th = (int)textureHeight;
    // Value-initialised, so the padding outside the picture is all zero bytes, transparent black.
    uint8_t *staging = new (std::nothrow) uint8_t[(size_t)tw * th * 4]();
    if (!staging) {
        delete[] image;
        KMiscTools::messageBox("out of memory (tmpBitmapBits)", "error");
        pictureWidth = pictureHeight = 0;
        return false;
    }
    for (int y = 0; y < h; y++) {
        // Undoes LoadGeneric's bottom-up order: staging row y = 0 reads stored row h - 1, the
        // picture's top row.
        const unsigned char *src = image + GENERIC_HEADER + (size_t)(h - 1 - y) * w * 4;
        uint8_t *dst = staging + (size_t)y * tw * 4;
        for (int x = 0; x < w; x++, src += 4, dst += 4) {
            // Stored blue, green, red, alpha become red, green, blue, alpha.
            dst[0] = src[2];
            dst[1] = src[1];
            dst[2] = src[0];
            dst[3] = src[3];
        }
    }
    delete[] image;
    textureId = Plat_PictureUpload(tw, th, staging, pictureDepth(withAlpha, highColour), _graphicQuality, path);
    _hasTexture = true;
    // Freed only after Plat_PictureUpload has returned with it.
    delete[] staging;
    return true;
}

void KGraphic::freePicture()
{
    // Both conditions are needed; the sizes are cleared with the flag, so a second call does
    // nothing.
    if (pictureWidth > 0 && _hasTexture) {
        Plat_PictureDelete(textureId);
        _hasTexture = false;
        pictureWidth = pictureHeight = 0;
    }
}

void KGraphic::setScreenSize(short width, short height, short depth)
{
    screenWidth = width;
    screenHeight = height;
    screenDepth = depth;
    setGraphicQuality(false);
    Plat_ScreenSetup(width, height);
}

// Origin at 0,0, no rotation, zoom 1, and the screen not cleared.
void KGraphic::setDefaultWorldView() { setWorldView(0, 0, 0, 1, false); }

void KGraphic::setWorldView(float x, float y, float angle, float zoom, bool clear)
{
    Plat_WorldView(screenWidth, screenHeight, x, y, angle, zoom, clear);
}

// For the pictures uploaded from now on.
void KGraphic::setGraphicQuality(bool quality) { _graphicQuality = quality; }

void KGraphic::blitRect(float x1, float y1, float x2, float y2, short destX, short destY, bool flipX, bool flipY)
{
    drawQuad(x1, y1, x2, y2, destX, destY, flipX, flipY, false);
}

void KGraphic::blitAlphaRect(float x1, float y1, float x2, float y2, short destX, short destY, bool flipX,
                             bool flipY)
{
    drawQuad(x1, y1, x2, y2, destX, destY, flipX, flipY, true);
}

void KGraphic::drawQuad(float x1, float y1, float x2, float y2, short destX, short destY, bool flipX, bool flipY,
                        bool blended)
{
    KQuad q;
    q.picture = textureId;
    // Unblended blits copy; blended ones draw alpha over the scene when alphaOver is set and are
    // weighted by the scene's alpha when it is not.
    q.blend = !blended ? PLAT_BLEND_COPY : alphaOver ? PLAT_BLEND_OVER : PLAT_BLEND_OVER_DEST_ALPHA;
    q.x1 = x1;
    q.y1 = y1;
    q.x2 = x2;
    q.y2 = y2;
    q.destX = destX;
    q.destY = destY;
    q.flipX = flipX;
    q.flipY = flipY;
    Plat_DrawQuad(q);
}

bool KGraphic::grabFrontBuffer()
{
    const int sw = screenWidth, sh = screenHeight;
    if (sw <= 0 || sh <= 0)
        return false;
    // 800 x 600 gives side 1024; the buffer is always side x side, big enough for the exact 800 x
    // 600 texture used when any size is allowed.
    const int side = powerOfTwoSide(sw > sh ? sw : sh);
    uint8_t *screen = new (std::nothrow) uint8_t[(size_t)sw * sh * 4];
    uint8_t *texels = new (std::nothrow) uint8_t[(size_t)side * side * 4]();
    if (!screen || !texels) {
        delete[] screen;
        delete[] texels;
        return false;
    }
    const bool anySize = KWindow::getRectangleTexCap();
    textureWidth = (float)(anySize ? sw : side);
    textureHeight = (float)(anySize ? sh : side);
    // A failed grab still uploads, as all black, and the method still returns true.
    if (!Plat_GrabScreen(sw, sh, screen))
        memset(screen, 0, (size_t)sw * sh * 4);
    const int tw = (int)textureWidth;
    // Rows are copied in the order the grab returns them, with no flip, into the top-left of the
    // texture.
    for (int y = 0; y < sh; y++) {
        const uint8_t *src = screen + (size_t)y * sw * 4;
        uint8_t *dst = texels + (size_t)y * tw * 4;
        for (int x = 0; x < sw; x++, src += 4, dst += 4) {
            dst[0] = src[0];
            dst[1] = src[1];
            dst[2] = src[2];
            // Alpha is forced opaque, and the picture is uploaded as RGB.
            dst[3] = 255;
        }
    }
    Plat_ResetView();
    textureId = Plat_PictureUpload(tw, (int)textureHeight, texels, PLAT_PICTURE_RGB, _graphicQuality, "");
    _hasTexture = true;
    pictureWidth = (float)sw;
    pictureHeight = (float)sh;
    delete[] screen;
    delete[] texels;
    return true;
}
