// BMP pictures for the tests: a reader giving the pixels of an uncompressed 24-bit file
// (what the forge writes) top row first, and writers of 24-bit files from a colour or a
// pixel function, or of any BMP header around rows laid out by the test.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace testsupport {

struct Rgb {
    uint8_t r, g, b;
    bool isKey() const { return r == 0 && g == 0 && b == 255; }   // the game's colour key, pure blue
    int luminance() const { return (r * 299 + g * 587 + b * 114) / 1000; }
    uint32_t packed() const { return uint32_t(r) << 16 | uint32_t(g) << 8 | b; }   // 0xRRGGBB
    bool operator==(const Rgb &o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb &o) const { return !(*this == o); }
};

struct Picture {
    int width = 0, height = 0;
    std::vector<Rgb> pixels;   // top row first
    bool ok() const { return width > 0 && height > 0; }
    const Rgb &at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

inline uint32_t bmpLe32(const Bytes &b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24;
}

// An empty picture (not ok) when the file is missing or not a bottom-up, uncompressed
// 24-bit BMP.
inline Picture readBmp(const std::string &path) {
    Picture pic;
    const Bytes b = readFileBytes(path);
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M' || (b[28] | b[29] << 8) != 24 || bmpLe32(b, 30) != 0)
        return pic;
    const int w = static_cast<int>(bmpLe32(b, 18)), h = static_cast<int>(bmpLe32(b, 22));
    const size_t offset = bmpLe32(b, 10), row = (static_cast<size_t>(w) * 3 + 3) & ~size_t(3);
    if (w <= 0 || h <= 0 || b.size() < offset + row * h)
        return pic;
    pic.width = w;
    pic.height = h;
    pic.pixels.resize(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const uint8_t *src = &b[offset + row * (h - 1 - y)];   // stored bottom-up
        for (int x = 0; x < w; ++x)
            pic.pixels[static_cast<size_t>(y) * w + x] = {src[x * 3 + 2], src[x * 3 + 1], src[x * 3]};
    }
    return pic;
}

// A BMP file around pixel data as stored (rows bottom-up unless topDown, each padded to
// four bytes): the file header, a 40-byte info header, the palette (4 bytes a colour).
inline Bytes bmpFile(int width, int height, int bits, const Bytes &stored, bool topDown = false,
                     uint32_t compression = 0, const Bytes &palette = {}) {
    const uint32_t offset = 14 + 40 + static_cast<uint32_t>(palette.size());
    Bytes b = {'B', 'M'};
    putLe32(b, offset + static_cast<uint32_t>(stored.size()));
    putLe32(b, 0);
    putLe32(b, offset);
    putLe32(b, 40);
    putLe32(b, static_cast<uint32_t>(width));
    putLe32(b, topDown ? static_cast<uint32_t>(-height) : static_cast<uint32_t>(height));
    putLe16(b, 1);
    putLe16(b, static_cast<uint16_t>(bits));
    putLe32(b, compression);
    putLe32(b, static_cast<uint32_t>(stored.size()));
    putLe32(b, 2835);   // 72 dots an inch, both ways
    putLe32(b, 2835);
    putLe32(b, static_cast<uint32_t>(palette.size() / 4));
    putLe32(b, 0);
    b.insert(b.end(), palette.begin(), palette.end());
    b.insert(b.end(), stored.begin(), stored.end());
    return b;
}

// An uncompressed 24-bit BMP, bottom-up; pixel(x, y) with y = 0 the top row.
inline Bytes bmp24(int width, int height, const std::function<Rgb(int, int)> &pixel) {
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) & ~size_t(3);
    Bytes rows(stride * height, 0);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) {
            const Rgb c = pixel(x, y);
            uint8_t *px = &rows[stride * (height - 1 - y) + x * 3];
            px[0] = c.b;
            px[1] = c.g;
            px[2] = c.r;
        }
    return bmpFile(width, height, 24, rows);
}

// A 24-bit BMP file of one colour (a plank's brown unless told).
inline bool writeBmp(const std::string &path, int width, int height, Rgb colour = {200, 120, 40}) {
    return writeFileBytes(path, bmp24(width, height, [colour](int, int) { return colour; }));
}

} // namespace testsupport
