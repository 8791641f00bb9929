// JPEG pictures read with libjpeg, for a backend without SDL_image: the same library and
// the same settings SDL_image reads them with on the desktop (RGB out, the library's
// default accurate DCT and smooth upsampling), so the pixels come out the same.
#pragma once
#include <cstddef>
#include <cstdint>

struct KBitmap;

bool Jpeg_Is(const uint8_t *bytes, size_t size);   // starts FF D8 FF
// The size the header announces; false when it cannot be read.
bool Jpeg_Header(const uint8_t *bytes, size_t size, long *width, long *height);
// Alpha, red, green, blue bytes (alpha 255), rows top down, into a bitmap of the
// announced size; false when the file is damaged or the sizes differ.
bool Jpeg_Decode(const uint8_t *bytes, size_t size, KBitmap *into);
