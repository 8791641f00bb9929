// Pictures for the backends built without SDL_image (the browser's): from the file in
// memory, the game's bitmaps by the engine's own decoder and its JPEG pictures by libjpeg,
// as SDL_image reads them. Another kind of picture has no decoder here.
#include "engine/platform/Platform.h"
#include "engine/platform/bitmaps/JpegDecode.h"
#include "engine/platform/common/BmpDecode.h"

#include <cstdio>
#include <vector>

namespace {

struct PictureFile {
    std::vector<uint8_t> bytes;
    bool jpeg = false;   // else a bitmap
};

const long FILE_MAX = 64L << 20;

bool ReadWhole(const char *path, std::vector<uint8_t> *bytes)
{
    FILE *f = path ? std::fopen(path, "rb") : nullptr;
    if (!f)
        return false;
    bool ok = std::fseek(f, 0, SEEK_END) == 0;
    const long size = ok ? std::ftell(f) : -1;
    ok = ok && size >= 0 && size <= FILE_MAX && std::fseek(f, 0, SEEK_SET) == 0;
    if (ok) {
        bytes->resize((size_t)size);
        ok = std::fread(bytes->data(), 1, bytes->size(), f) == bytes->size();
    }
    std::fclose(f);
    return ok;
}

} // namespace

void *Plat_PictureOpen(const char *path, int *width, int *height, int *result)
{
    *result = PLAT_DECODE_NO_DECODER;
    PictureFile file;
    if (!ReadWhole(path, &file.bytes))
        return nullptr;
    const uint8_t *bytes = file.bytes.data();
    const size_t size = file.bytes.size();
    file.jpeg = Jpeg_Is(bytes, size);
    if (!file.jpeg && !Bmp_Is(bytes, size))
        return nullptr;
    *result = PLAT_DECODE_FAILED;
    long w = 0, h = 0;
    if (!(file.jpeg ? Jpeg_Header(bytes, size, &w, &h) : Bmp_Header(bytes, size, &w, &h)))
        return nullptr;
    const long most = 0x7FFFFFFF;
    w = w < most ? w : most;
    h = h < most ? h : most;
    *width = (int)w;
    *height = (int)h;
    *result = PLAT_DECODE_OK;
    return new PictureFile(std::move(file));
}

bool Plat_PictureDraw(void *picture, KBitmap *into)
{
    const PictureFile *file = (const PictureFile *)picture;
    if (!file)
        return false;
    const uint8_t *bytes = file->bytes.data();
    return file->jpeg ? Jpeg_Decode(bytes, file->bytes.size(), into) : Bmp_Decode(bytes, file->bytes.size(), into);
}

void Plat_PictureClose(void *picture) { delete (PictureFile *)picture; }
