// Reading the generated pictures back for the tests: BMPs through the shared reader, the
// JPEG and PNG files through SDL_image, into the same picture; with small helpers that
// compare regions of two pictures.
#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "tests/support/Bmp.h"

namespace screentest {

using testsupport::Picture;
using testsupport::Rgb;

inline std::string gameFile(const std::string &relative) { return std::string(ZUMBO_TEST_GAME_DIR) + "/" + relative; }

inline bool endsWith(const std::string &s, const std::string &tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Any picture the game or the contact sheet writes; an empty one when it cannot be read.
inline Picture loadPicture(const std::string &path) {
    if (endsWith(path, ".bmp"))
        return testsupport::readBmp(path);
    Picture pic;
    SDL_Surface *raw = IMG_Load(path.c_str());
    if (!raw)
        return pic;
    SDL_Surface *s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(raw);
    if (!s)
        return pic;
    pic.width = s->w;
    pic.height = s->h;
    for (int y = 0; y < s->h; ++y) {
        const uint8_t *row = static_cast<const uint8_t *>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x)
            pic.pixels.push_back({row[x * 3], row[x * 3 + 1], row[x * 3 + 2]});
    }
    SDL_FreeSurface(s);
    return pic;
}

constexpr uint32_t kKeyColour = 0x0000FF;

// Colours as 0xRRGGBB.
inline int channelDistance(uint32_t a, uint32_t b) {
    int d = 0;
    for (int shift = 0; shift <= 16; shift += 8)
        d += std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
    return d;
}

// Mean per-pixel colour distance between `pic` and the part of `under` where it is drawn at (x, y);
// `ringOnly` compares only its outermost row and column of pixels.
inline double meanDistance(const Picture &pic, const Picture &under, int x, int y, bool ringOnly) {
    double sum = 0;
    int n = 0;
    for (int py = 0; py < pic.height; ++py)
        for (int px = 0; px < pic.width; ++px) {
            const bool ring = px == 0 || py == 0 || px == pic.width - 1 || py == pic.height - 1;
            if (ringOnly && !ring)
                continue;
            sum += channelDistance(pic.at(px, py).packed(), under.at(x + px, y + py).packed());
            ++n;
        }
    return n ? sum / n : 0;
}

inline int countColour(const Picture &pic, uint32_t colour, int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            n += pic.at(x, y).packed() == colour;
    return n;
}

} // namespace screentest
