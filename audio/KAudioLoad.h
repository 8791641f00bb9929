// Loading sounds from files: the KAudioSource operations that fill an object (declared
// with the class), and the whole-file Ogg Vorbis decoder they share with the effects
// decoded ahead of time (SamplePrefetch).
// Needs: libvorbisfile.
#pragma once
#include <cstdint>
#include <vector>

// Decoded Ogg samples are 16-bit, signed, big-endian, as the mixer plays them.
const int K_OGG_BIG_ENDIAN = 1, K_OGG_16_BIT = 2, K_OGG_SIGNED = 1;

// Our choice: an Ogg effect is decoded to at most 64 MB (about six minutes of stereo) and
// cut there. The game's longest effect is a few hundred kilobytes; without a cap a damaged
// file announcing hours of sound would take the memory of the whole machine.
const uint32_t K_MAX_SAMPLE_BYTES = 64u << 20;

struct DecodedOgg {
    int channels = 0;
    uint32_t rate = 0;
    std::vector<uint8_t> pcm;
};

// The whole file decoded; false when it is not Ogg Vorbis or holds no sound.
bool AudioLoad_DecodeOgg(const char *path, DecodedOgg *out);
