// Windows bitmaps read without a library: the file header, the info header (40 bytes or
// more), then rows of blue, green, red bytes padded to four bytes, bottom up unless the
// height is negative.
#include "engine/platform/common/BmpDecode.h"
#include "engine/KGraphic.h"

namespace {

const size_t FILE_HEADER = 14;
const size_t INFO_HEADER_MIN = 40;
const long SIDE_MAX = 1 << 15;   // no bitmap of the game comes near it

// The last byte is widened to uint32_t before the shift, because an int shifted left by 24 from a
// byte of 0x80 or more would overflow.
uint32_t U32(const uint8_t *p) { return p[0] | p[1] << 8 | p[2] << 16 | (uint32_t)p[3] << 24; }
uint16_t U16(const uint8_t *p) { return (uint16_t)(p[0] | p[1] << 8); }

struct Layout {
    long width, height;
    bool bottomUp;
    size_t pixels, stride;
};

bool Read(const uint8_t *b, size_t size, Layout *l)
{
    if (!Bmp_Is(b, size) || size < FILE_HEADER + INFO_HEADER_MIN)
        return false;
    const uint32_t infoSize = U32(b + 14);
    const int32_t w = (int32_t)U32(b + 18), h = (int32_t)U32(b + 22);
    const uint16_t planes = U16(b + 26), bits = U16(b + 28);
    const uint32_t compression = U32(b + 30);
    // Only uncompressed, single-plane, 24-bit bitmaps are read. A longer info header is accepted,
    // since every field read here lies in its first 40 bytes.
    if (infoSize < INFO_HEADER_MIN || planes != 1 || bits != 24 || compression != 0)
        return false;
    if (w <= 0 || w > SIDE_MAX || h == 0 || h > SIDE_MAX || h < -SIDE_MAX)
        return false;
    l->width = w;
    // The cast to long comes before the negation.
    l->height = h < 0 ? -(long)h : h;
    l->bottomUp = h > 0;
    // The pixel data's offset is stored at byte 10 of the file header.
    l->pixels = U32(b + 10);
    // Rows are padded to four bytes: a width of 5 gives 15 bytes, rounded up to a stride of 16.
    l->stride = ((size_t)w * 3 + 3) & ~(size_t)3;
    return true;
}

} // namespace

bool Bmp_Is(const uint8_t *bytes, size_t size) { return size >= 2 && bytes[0] == 'B' && bytes[1] == 'M'; }

bool Bmp_Header(const uint8_t *bytes, size_t size, long *width, long *height)
{
    Layout l;
    if (!Read(bytes, size, &l))
        return false;
    *width = l.width;
    *height = l.height;
    return true;
}

bool Bmp_Decode(const uint8_t *bytes, size_t size, KBitmap *into)
{
    Layout l;
    if (!into || !Read(bytes, size, &l) || l.width != into->width || l.height != into->height)
        return false;
    // Dividing instead of multiplying stride by height checks that every row fits. For example,
    // 946 bytes after the offset with a stride of 16 hold 59 rows.
    if (l.pixels > size || (size - l.pixels) / l.stride < (size_t)l.height)
        return false;
    for (long y = 0; y < l.height; y++) {
        // In a bottom-up file, output row y comes from stored row height - 1 - y.
        const uint8_t *src = bytes + l.pixels + (size_t)(l.bottomUp ? l.height - 1 - y : y) * l.stride;
        uint8_t *dst = into->pixels + (size_t)y * l.width * 4;
        for (long x = 0; x < l.width; x++, src += 3, dst += 4) {
            // The source bytes are blue, green, red, and they are written as alpha, red, green,
            // blue.
            dst[0] = 255;
            dst[1] = src[2];
            dst[2] = src[1];
            dst[3] = src[0];
        }
    }
    return true;
}
