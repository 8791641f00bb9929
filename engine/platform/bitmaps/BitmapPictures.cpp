// Pictures for the backends built without an image library (the browser's): the game's
// bitmaps decoded by the engine's own decoder from the file in memory. The browser build
// ships every picture as a bitmap (its one JPEG is turned into one, decoded by the
// desktop's decoder, when the page is built).
#include "engine/platform/Platform.h"
#include "engine/platform/common/BmpDecode.h"

#include <cstdio>
#include <vector>

namespace {

struct PictureFile {
    std::vector<uint8_t> bytes;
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
    if (!ReadWhole(path, &file.bytes) || !Bmp_Is(file.bytes.data(), file.bytes.size()))
        return nullptr;
    *result = PLAT_DECODE_FAILED;
    long w = 0, h = 0;
    if (!Bmp_Header(file.bytes.data(), file.bytes.size(), &w, &h))
        return nullptr;
    *width = (int)w;
    *height = (int)h;
    *result = PLAT_DECODE_OK;
    return new PictureFile(std::move(file));
}

bool Plat_PictureDraw(void *picture, KBitmap *into)
{
    const PictureFile *file = (const PictureFile *)picture;
    return file && Bmp_Decode(file->bytes.data(), file->bytes.size(), into);
}

void Plat_PictureClose(void *picture) { delete (PictureFile *)picture; }
