// Writes the binary seed files of the fuzz targets into one folder per target: small
// pictures, level maps, WAV and Ogg Vorbis sounds, and a high-score table. Built and
// run at build time, so only these recipes live in the source tree.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "frontend/HighScores.h"
#include "level/LevelFile.h"
#include "tests/support/Bmp.h"
#include "tests/support/LevelMap.h"
#include "tests/support/Ogg.h"
#include "tests/support/Wav.h"

using namespace testsupport;

// The seed folder from the command line; main sets it before any recipe calls Save.
static std::string root;

static void Save(const std::string &target, const std::string &name, const Bytes &bytes) {
    std::filesystem::create_directories(root + "/" + target);
    const std::string path = root + "/" + target + "/" + name;
    // A failed write stops the whole run with status 1.
    if (!writeFileBytes(path, bytes)) {
        std::perror(path.c_str());
        std::exit(1);
    }
}

// --- pictures -------------------------------------------------------------------------

// A BMP whose rows (bottom-up unless topDown, padded to 4 bytes) are a pattern unless given.
static Bytes Bmp(int w, int h, int bits, bool topDown, uint32_t compression = 0, const Bytes &palette = {},
                 const Bytes &pixelData = {}) {
    // Rows are padded to whole 32-bit words: 5 pixels at 24 bits is 15 bytes, rounded up to 16; 7
    // pixels at 4 bits is 28 bits, one word of 4 bytes.
    const int rowBytes = ((w * bits + 31) / 32) * 4;
    Bytes pixels = pixelData;
    if (pixels.empty()) {
        pixels.assign((size_t)rowBytes * h, 0);
        // The pattern also fills the padding bytes, and wraps in uint8_t.
        for (int y = 0; y < h; y++)
            for (int x = 0; x < rowBytes; x++)
                pixels[(size_t)y * rowBytes + x] = (uint8_t)(x * 37 + y * 11);
    }
    return bmpFile(w, h, bits, pixels, topDown, compression, palette);
}

static Bytes Jpeg(int w, int h, int quality) {
    SDL_Surface *s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (!s)
        std::exit(1);
    // Rows are filled byte by byte up to w*3, stepping by the surface pitch, which may be wider.
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w * 3; x++)
            ((uint8_t *)s->pixels)[y * s->pitch + x] = (uint8_t)(x * 29 + y * 13);
    // The JPEG is encoded into a fixed 64 KiB memory buffer, so a larger result makes the save
    // fail and the run exit; the file length is the stream position after saving, read before the
    // stream is closed.
    std::vector<uint8_t> buffer(1 << 16);
    SDL_RWops *rw = SDL_RWFromMem(buffer.data(), (int)buffer.size());
    if (IMG_SaveJPG_RW(s, rw, 0, quality) != 0) {
        std::fprintf(stderr, "JPEG seed: %s\n", IMG_GetError());
        std::exit(1);
    }
    buffer.resize((size_t)SDL_RWtell(rw));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return buffer;
}

static void Pictures() {
    Save("picture", "rgb24.bmp", Bmp(5, 3, 24, false));
    Save("picture", "topdown24.bmp", Bmp(3, 4, 24, true));
    Save("picture", "argb32.bmp", Bmp(4, 2, 32, false));
    Bytes palette;
    for (int i = 0; i < 4; i++)
        palette.insert(palette.end(), {(uint8_t)(i * 60), (uint8_t)(255 - i * 60), (uint8_t)(i * 20), 0});
    Save("picture", "pal8.bmp", Bmp(6, 2, 8, false, 0, palette));
    Save("picture", "pal4.bmp", Bmp(7, 3, 4, false, 0, palette));
    Save("picture", "mono1.bmp", Bmp(9, 2, 1, false, 0, Bytes(palette.begin(), palette.begin() + 8)));
    // Run-length coded: a run, an absolute run, end of line, end of picture.
    const Bytes rle8 = {3, 1, 0, 3, 2, 3, 1, 0, 0, 0, 2, 3, 0, 0, 0, 1};
    // Compression 1 is BMP's 8-bit run-length coding; the pixel bytes go in as given, not as the
    // pattern.
    Save("picture", "rle8.bmp", Bmp(5, 2, 8, false, 1, palette, rle8));
    Save("picture", "small.jpg", Jpeg(8, 8, 75));
    // 17 by 9 is not a multiple of the 8-pixel JPEG block either way.
    Save("picture", "odd.jpg", Jpeg(17, 9, 30));
}

// --- level maps -----------------------------------------------------------------------

static void Maps() {
    MapBuilder builder;
    LevelData &map = builder.map;
    std::snprintf(map.grassFile, sizeof(map.grassFile), "herbe.bmp");
    // Forty bricks in four rows of ten, each 55 by 20 on a 60 by 25 pitch, the centre at half the
    // size, the source x cycling 0, 55, 110, 165.
    for (int i = 0; i < 40; i++) {
        Brick &b = map.bricks[i];
        const float left = 100.0f + (i % 10) * 60.0f, top = 80.0f + (i / 10) * 25.0f;
        b.left = left;
        b.top = top;
        b.right = left + 55.0f;
        b.bottom = top + 20.0f;
        b.centreX = 27.5f;
        b.centreY = 10.0f;
        b.srcLeft = (int16_t)((i % 4) * 55);
        b.srcRight = (int16_t)(b.srcLeft + 55);
        b.srcTop = 0;
        b.srcBottom = 20;
        b.visible = 1;
        b.present = 1;
        // Multiples of 7 are tested first, so 35 is unbreakable rather than metal; other multiples
        // of 5, such as 10, are metal; the rest get strength 1 to 3.
        b.strength = (int16_t)(i % 7 == 0 ? STRENGTH_UNBREAKABLE : i % 5 == 0 ? STRENGTH_METAL : 1 + i % 3);
        // Every third brick carries bonus i % 12, so 15 gets 3 and 36 gets 0; the others get -1.
        b.bonus = (int16_t)(i % 3 == 0 ? i % 12 : -1);
        b.explodeSrcX = 0;
        b.explodeSrcY = 0;
    }
    Save("levelmap", "wall.map", builder.bytes());

    // Every brick present but lying down, most of them off the screen or inside out.
    for (int i = 0; i < MAX_BRICKS; i++) {
        // Every slot of the reused builder is overwritten: odd i puts the right edge 40 past the
        // left, even i 40 before it, and hits run from -2 to 6.
        Brick &b = map.bricks[i];
        b.present = 1;
        b.visible = 0;
        b.left = (float)(i * 13 % 900) - 50.0f;
        b.top = (float)(i * 7 % 700) - 50.0f;
        b.right = b.left + (i % 2 ? 40.0f : -40.0f);
        b.bottom = b.top + 20.0f;
        b.hits = (int16_t)(i % 9 - 2);
        b.explodeTick = (int16_t)(i % 4);
    }
    // The island name starts with a backslash parent step, and the grass name left by the first
    // map is emptied.
    std::snprintf(map.islandFile, sizeof(map.islandFile), "..\\island1.bmp");
    map.grassFile[0] = 0;
    Save("levelmap", "lying.map", builder.bytes());
}

// A level set as the level set target reads it: the INI text, then each map after a
// line "==<name>".
static void LevelSets() {
    MapBuilder builder;
    // Twelve 45 by 20 bricks in one row, 50 apart, with strengths 1 to 3; bricks 0, 4 and 8 carry
    // their own index as bonus.
    for (int i = 0; i < 12; i++)
        builder.brick(i, 190.0f + i * 50.0f, 100.0f, 235.0f, 120.0f, 1 + i % 3).bonus = (int16_t)(i % 4 ? -1 : i);
    const Bytes map = builder.bytes();
    // Each name gets its own "\n==name\n" header followed by the same map bytes.
    auto set = [&map](const std::string &ini, const std::vector<std::string> &maps) {
        Bytes bytes(ini.begin(), ini.end());
        for (const std::string &name : maps) {
            const std::string header = "\n==" + name + "\n";
            bytes.insert(bytes.end(), header.begin(), header.end());
            bytes.insert(bytes.end(), map.begin(), map.end());
        }
        return bytes;
    };
    Save("levelset", "two-levels", set("[DATA]\nlevelcount=2\n[LEVELS]\nL1=level01.map\nL2=level02.map\n",
                                       {"level01.map", "level02.map"}));
    // Three levels are counted, but L2 is never named and gone.map is never written.
    Save("levelset", "missing-and-cut", set("[DATA]\nlevelcount=3\n[LEVELS]\nL1=level01.map\nL3=gone.map\n",
                                            {"level01.map"}));
    Bytes cut = set("[DATA]\nlevelcount=1\n[LEVELS]\nL1=cut.map\n", {"cut.map"});
    // Half a map's bytes are dropped from the end, leaving cut.map short.
    cut.resize(cut.size() - map.size() / 2);
    Save("levelset", "cut-map", cut);
}

// --- sounds ---------------------------------------------------------------------------

static Bytes Samples16(int n, int channels) {
    std::vector<int16_t> samples;
    // n frames of interleaved channel samples, a sine of amplitude 8000.
    for (int i = 0; i < n * channels; i++)
        samples.push_back((int16_t)(8000 * std::sin(i * 0.3)));
    return Le16Samples(samples);
}

static void Wavs() {
    Save("wav", "stereo16.wav", Riff({Chunk("fmt ", FmtBody(2, 22050, 16)), Chunk("data", Samples16(40, 2))}));
    Bytes eight;
    // 51 unsigned 8-bit samples around 128, giving a data chunk of odd length.
    for (int i = 0; i < 51; i++)
        eight.push_back((uint8_t)(128 + 100 * std::sin(i * 0.5)));
    Save("wav", "mono8.wav", Riff({Chunk("fmt ", FmtBody(1, 11025, 8, true)), Chunk("data", eight)}));
    // A LIST chunk ahead of fmt, holding an INFO INAM entry of 4 bytes.
    const Bytes info = {'I', 'N', 'F', 'O', 'I', 'N', 'A', 'M', 4, 0, 0, 0, 'z', 'u', 'm', 0};
    Save("wav", "list.wav",
         Riff({Chunk("LIST", info), Chunk("fmt ", FmtBody(1, 44100, 16, true)), Chunk("data", Samples16(30, 1))}));
}

// A short tone, encoded at low quality to keep the file small.
static Bytes Ogg(int channels, long rate, int frames) {
    std::vector<float> samples;
    // Frames interleave the channels; channel 1 is the inverse of channel 0.
    for (int i = 0; i < frames; i++)
        for (int c = 0; c < channels; c++)
            samples.push_back((float)(0.5 * std::sin(i * 0.05) * (c ? -1 : 1)));
    const Bytes out = EncodeOggBytes(channels, rate, samples, 0.0f, 7);
    // An empty result counts as a failed encode and ends the run.
    if (out.empty())
        std::exit(1);
    return out;
}

static void Oggs() {
    Save("ogg", "mono.ogg", Ogg(1, 22050, 2000));
    Save("ogg", "stereo.ogg", Ogg(2, 44100, 3000));
}

// --- the game's own files -------------------------------------------------------------

static void HighScores() {
    Bytes table;
    const char *names[HIGHSCORE_LINES] = {"ORK", "TIB", "", "MEP", "A very long name", "KOV", "PLY", "Z.R", "WUN"};
    // Each record is the name, zero-padded to HIGHSCORE_NAME_BYTES, then the score as four
    // big-endian bytes; scores fall by 7000 from 90000, so the empty third name scores 76000.
    for (int i = 0; i < HIGHSCORE_LINES; i++) {
        Bytes rec(HIGHSCORE_NAME_BYTES, 0);
        std::memcpy(rec.data(), names[i], std::strlen(names[i]));
        const uint32_t score = (uint32_t)(90000 - i * 7000);
        for (int k = 3; k >= 0; k--)
            rec.push_back((uint8_t)(score >> (8 * k)));
        table.insert(table.end(), rec.begin(), rec.end());
    }
    Save("highscores", "table.raw", table);
    // The same table cut to its first 300 bytes.
    Save("highscores", "short.raw", Bytes(table.begin(), table.begin() + 300));
}

int main(int argc, char **argv) {
    // Exactly one argument, the seed folder, is accepted; anything else prints the usage and
    // returns 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
        return 2;
    }
    root = argv[1];
    Pictures();
    Maps();
    LevelSets();
    Wavs();
    Oggs();
    HighScores();
    return 0;
}
