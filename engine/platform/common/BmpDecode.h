// The decoder of the pictures the game ships as Windows bitmaps (uncompressed, 24 bits a
// pixel), for a backend without an image library: from bytes in memory to alpha, red,
// green, blue bytes, rows top down, alpha 255, as the desktop's decoder gives them.
#pragma once
#include <cstddef>
#include <cstdint>

struct KBitmap;

// Whether the bytes start as a bitmap does ("BM").
bool Bmp_Is(const uint8_t *bytes, size_t size);
// The size the header announces; false when the header is cut short or names a kind of
// bitmap this decoder does not read.
bool Bmp_Header(const uint8_t *bytes, size_t size, long *width, long *height);
// The pixels into a bitmap of the announced size; false when the file is too short for
// them or the sizes differ.
bool Bmp_Decode(const uint8_t *bytes, size_t size, KBitmap *into);
