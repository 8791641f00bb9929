// Picture decoding for the backends with SDL_image at hand (sdl and headless; the web
// backend decodes with engine/platform/bitmaps). Opening a picture reads only its header:
// the format from the first bytes and the size the header announces, so that the engine
// can refuse a size no picture of the game could need before anything is decoded. Drawing
// decodes the file with SDL_image (BMP, JPEG, PNG, GIF) into 32-bit pixels as alpha, red,
// green, blue, rows top down.
#include "engine/KGraphic.h"
#include "engine/platform/Platform.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstring>

namespace {

enum PictureFormat { FORMAT_NONE, FORMAT_BMP, FORMAT_JPEG, FORMAT_PNG, FORMAT_GIF };

// An opened picture: the file and the decoder its first bytes ask for.
struct PictureFile {
    SDL_RWops *rw;
    PictureFormat format;
    long width, height;
};

PictureFormat FormatOf(SDL_RWops *rw)
{
    unsigned char head[4] = {0, 0, 0, 0};
    const size_t got = SDL_RWread(rw, head, 1, sizeof(head));
    SDL_RWseek(rw, 0, RW_SEEK_SET);
    if (got >= 2 && head[0] == 'B' && head[1] == 'M')
        return FORMAT_BMP;
    if (got >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF)
        return FORMAT_JPEG;
    if (got >= 4 && head[0] == 0x89 && head[1] == 'P' && head[2] == 'N' && head[3] == 'G')
        return FORMAT_PNG;
    if (got >= 4 && head[0] == 'G' && head[1] == 'I' && head[2] == 'F' && head[3] == '8')
        return FORMAT_GIF;
    return FORMAT_NONE;
}

// An unsigned value of 1, 2 or 4 bytes at offset; -1 past the end of the file.
long ReadAt(SDL_RWops *rw, long offset, int bytes, bool bigEndian)
{
    unsigned char b[4] = {0, 0, 0, 0};
    if (SDL_RWseek(rw, offset, RW_SEEK_SET) < 0 || SDL_RWread(rw, b, 1, (size_t)bytes) != (size_t)bytes)
        return -1;
    unsigned long v = 0;
    for (int i = 0; i < bytes; i++)
        v |= (unsigned long)b[bigEndian ? i : bytes - 1 - i] << (8 * (bytes - 1 - i));
    return (long)v;
}

long Signed32(long v) { return (long)(int32_t)(uint32_t)v; }

const int JPEG_MAX_SEGMENTS = 4096;
const long JPEG_MAX_SKIP = 1 << 20;   // bytes of garbage searched for the next marker

bool JpegFrameMarker(long marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool JpegMarkerHasLength(long marker)
{
    return !(marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9));
}

// The next marker from *at on, found as the decoder finds it: bytes that are not 0xFF are
// skipped, so are repeated 0xFF fill bytes and stuffed 0xFF 0x00 pairs. -1: none.
long JpegNextMarker(SDL_RWops *rw, long *at)
{
    const long start = *at;
    while (*at - start < JPEG_MAX_SKIP) {
        long c = ReadAt(rw, (*at)++, 1, true);
        if (c < 0)
            return -1;
        if (c != 0xFF)
            continue;
        do
            c = ReadAt(rw, (*at)++, 1, true);
        while (c == 0xFF);
        if (c < 0)
            return -1;
        if (c != 0)
            return c;
    }
    return -1;
}

// The size in the JPEG's frame header, walking its segments the way the decoder will, so
// that garbage between segments cannot hide a frame header from this check.
bool JpegSize(SDL_RWops *rw, long *width, long *height)
{
    long at = 2;   // after the start-of-image marker
    for (int segments = 0; segments < JPEG_MAX_SEGMENTS; segments++) {
        const long marker = JpegNextMarker(rw, &at);
        if (marker < 0 || marker == 0xDA || marker == 0xD9)
            return false;   // the scan or the end came before any frame header
        if (!JpegMarkerHasLength(marker))
            continue;
        const long length = ReadAt(rw, at, 2, true);
        if (length < 2)
            return false;
        if (JpegFrameMarker(marker)) {
            *height = ReadAt(rw, at + 3, 2, true);
            *width = ReadAt(rw, at + 5, 2, true);
            return *width >= 0 && *height >= 0;
        }
        at += length;
    }
    return false;
}

// The size the header announces; false when the header is too short to say.
bool HeaderSize(SDL_RWops *rw, PictureFormat format, long *width, long *height)
{
    switch (format) {
    case FORMAT_BMP:
        if (ReadAt(rw, 14, 4, false) == 12) {   // the old core header: 16-bit sides
            *width = ReadAt(rw, 18, 2, false);
            *height = ReadAt(rw, 20, 2, false);
        } else {
            const long w = ReadAt(rw, 18, 4, false), h = ReadAt(rw, 22, 4, false);
            if (w < 0 || h < 0)
                return false;
            *width = Signed32(w);
            *height = Signed32(h);
            if (*height < 0)
                *height = -*height;   // rows stored top down
        }
        break;
    case FORMAT_PNG:
        *width = ReadAt(rw, 16, 4, true);
        *height = ReadAt(rw, 20, 4, true);
        break;
    case FORMAT_GIF:
        *width = ReadAt(rw, 6, 2, false);
        *height = ReadAt(rw, 8, 2, false);
        break;
    case FORMAT_JPEG:
        if (!JpegSize(rw, width, height))
            return false;
        break;
    default:
        return false;
    }
    SDL_RWseek(rw, 0, RW_SEEK_SET);
    return *width >= 0 && *height >= 0;
}

// Only the decoder of the format the first bytes name reads the file: the library's own
// sniffing would hand a damaged JPEG holding "<svg" to its SVG reader.
SDL_Surface *DecodeAs(SDL_RWops *rw, PictureFormat format)
{
    switch (format) {
    case FORMAT_BMP: return IMG_LoadBMP_RW(rw);
    case FORMAT_JPEG: return IMG_LoadJPG_RW(rw);
    case FORMAT_PNG: return IMG_LoadPNG_RW(rw);
    default: return IMG_LoadGIF_RW(rw);
    }
}

void CopyArgb(SDL_Surface *s, KBitmap *into)
{
    for (int y = 0; y < s->h; y++) {
        const uint32_t *src = (const uint32_t *)((const uint8_t *)s->pixels + (size_t)y * s->pitch);
        uint8_t *dst = into->pixels + (size_t)y * s->w * 4;
        for (int x = 0; x < s->w; x++, dst += 4) {
            const uint32_t p = src[x];
            dst[0] = (uint8_t)(p >> 24);
            dst[1] = (uint8_t)(p >> 16);
            dst[2] = (uint8_t)(p >> 8);
            dst[3] = (uint8_t)p;
        }
    }
}

} // namespace

// The announced size is handed back as it is (clamped to what an int holds); the engine
// decides whether it is one worth decoding.
void *Plat_PictureOpen(const char *path, int *width, int *height, int *result)
{
    *result = PLAT_DECODE_NO_DECODER;
    SDL_RWops *rw = SDL_RWFromFile(path, "rb");
    if (!rw)
        return nullptr;
    const PictureFormat format = FormatOf(rw);
    long w = 0, h = 0;
    if (format == FORMAT_NONE) {
        SDL_RWclose(rw);
        return nullptr;
    }
    *result = PLAT_DECODE_FAILED;
    if (!HeaderSize(rw, format, &w, &h)) {
        SDL_RWclose(rw);
        return nullptr;
    }
    const long most = 0x7FFFFFFF;
    *width = (int)(w < most ? w : most);
    *height = (int)(h < most ? h : most);
    *result = PLAT_DECODE_OK;
    return new PictureFile{rw, format, w, h};
}

// Pictures without an alpha channel arrive with alpha 255 from the conversion; those with
// one keep it. A file whose pixels do not match the size its header announced is refused.
bool Plat_PictureDraw(void *picture, KBitmap *into)
{
    PictureFile *file = (PictureFile *)picture;
    if (!file || !into || file->width != into->width || file->height != into->height)
        return false;
    SDL_RWseek(file->rw, 0, RW_SEEK_SET);
    SDL_Surface *loaded = DecodeAs(file->rw, file->format);
    if (!loaded)
        return false;
    SDL_Surface *argb = nullptr;
    if (loaded->w == into->width && loaded->h == into->height)
        argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb)
        return false;
    const bool locked = SDL_LockSurface(argb) == 0;
    if (locked) {
        CopyArgb(argb, into);
        SDL_UnlockSurface(argb);
    }
    SDL_FreeSurface(argb);
    return locked;
}

void Plat_PictureClose(void *picture)
{
    PictureFile *file = (PictureFile *)picture;
    if (!file)
        return;
    SDL_RWclose(file->rw);
    delete file;
}
