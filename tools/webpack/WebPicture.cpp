// zumbo_webpicture <picture> <bitmap>: decodes the picture as the desktop game does and
// writes its pixels as an uncompressed 24-bit bitmap (the browser build's one picture
// format). Pictures with transparency are refused: a bitmap of 24 bits would lose it.
#include "engine/KGraphic.h"
#include "engine/platform/Platform.h"

#include <cstdio>
#include <vector>

static void Put32(std::vector<uint8_t> &b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; i++)
        b[at + i] = (uint8_t)(v >> (8 * i));
}

// Alpha, red, green, blue rows top down into a bottom-up bitmap.
static std::vector<uint8_t> Bitmap(const KBitmap &p)
{
    const size_t stride = ((size_t)p.width * 3 + 3) & ~(size_t)3, header = 54;
    std::vector<uint8_t> b(header + stride * p.height, 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, (uint32_t)b.size());
    Put32(b, 10, (uint32_t)header);
    Put32(b, 14, 40);
    Put32(b, 18, (uint32_t)p.width);
    Put32(b, 22, (uint32_t)p.height);
    b[26] = 1;
    b[28] = 24;
    Put32(b, 34, (uint32_t)(stride * p.height));
    for (int y = 0; y < p.height; y++) {
        const uint8_t *src = p.pixels + (size_t)y * p.width * 4;
        uint8_t *dst = b.data() + header + (size_t)(p.height - 1 - y) * stride;
        for (int x = 0; x < p.width; x++, src += 4, dst += 3) {
            dst[0] = src[3];
            dst[1] = src[2];
            dst[2] = src[1];
        }
    }
    return b;
}

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: zumbo_webpicture <picture> <bitmap>\n");
        return 2;
    }
    Plat_Init();
    int width = 0, height = 0, result = 0;
    void *picture = Plat_PictureOpen(argv[1], &width, &height, &result);
    std::vector<uint8_t> pixels((size_t)width * height * 4);
    KBitmap bitmap{width, height, pixels.data()};
    const bool decoded = picture && width > 0 && height > 0 && Plat_PictureDraw(picture, &bitmap);
    Plat_PictureClose(picture);
    if (!decoded) {
        std::fprintf(stderr, "zumbo_webpicture: %s: not a picture the game can decode\n", argv[1]);
        return 1;
    }
    for (size_t i = 0; i < pixels.size(); i += 4)
        if (pixels[i] != 255) {
            std::fprintf(stderr, "zumbo_webpicture: %s: has transparency\n", argv[1]);
            return 1;
        }
    const std::vector<uint8_t> out = Bitmap(bitmap);
    FILE *f = std::fopen(argv[2], "wb");
    const bool written = f && std::fwrite(out.data(), 1, out.size(), f) == out.size();
    if (f && std::fclose(f) != 0)
        return 1;
    if (!written) {
        std::fprintf(stderr, "zumbo_webpicture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
