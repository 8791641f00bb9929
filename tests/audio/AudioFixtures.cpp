// Fixture builders for the sound tests (see AudioFixtures.h).
#include "tests/audio/AudioFixtures.h"
#include "tests/support/Ogg.h"

#include <cmath>
#include <cstdio>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>


namespace audiotest {

// Each frame pushes amplitude times sin(2 pi hz i / rate). With two channels it also pushes the
// negated value, so the right side is inverted; any other channel count yields one sample per
// frame. Example: 500 Hz at 22050 gives a period of 44.1 frames.
std::vector<float> Tone(int channels, long rate, int frames, double hz, double amplitude) {
    std::vector<float> v;
    for (int i = 0; i < frames; i++) {
        float s = (float)(amplitude * std::sin(2 * M_PI * hz * i / rate));
        v.push_back(s);
        if (channels == 2)
            v.push_back(-s);
    }
    return v;
}

std::vector<float> Noise(int channels, int frames, double amplitude) {
    std::vector<float> v;
    // The fixed seed makes every run produce the same noise.
    uint32_t state = 12345;
    for (int i = 0; i < frames * channels; i++) {
        state = state * 1664525u + 1013904223u;
        // state >> 8 keeps 24 bits (0 to 2^24 - 1). Dividing by 2^23 gives 0 to 2, and subtracting
        // 1 gives roughly -1 to 1, which is then scaled by amplitude.
        v.push_back((float)(amplitude * ((double)(state >> 8) / (1 << 23) - 1.0)));
    }
    return v;
}

bool EncodeOgg(const std::string &path, int channels, long rate, const std::vector<float> &interleaved) {
    const Bytes ogg = testsupport::EncodeOggBytes(channels, rate, interleaved, 0.6f);
    return !ogg.empty() && writeFileBytes(path, ogg);
}

std::vector<int16_t> DecodeOggFile(const std::string &path, int *channels, long *rate) {
    std::vector<int16_t> out;
    FILE *f = fopen(path.c_str(), "rb");
    if (!f)
        return out;
    OggVorbis_File vf;
    // On success ov_open takes the FILE, and ov_clear closes it later, so fclose is needed only on
    // this failure path.
    if (ov_open(f, &vf, nullptr, 0) != 0) {
        fclose(f);
        return out;
    }
    vorbis_info *vi = ov_info(&vf, -1);
    if (channels)
        *channels = vi->channels;
    if (rate)
        *rate = vi->rate;
    char buf[4096];
    int section = 0;
    long got;
    // Asks for 16-bit signed little-endian words. got counts bytes, so got / 2 samples are
    // appended each round.
    while ((got = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &section)) > 0) {
        const int16_t *s = reinterpret_cast<const int16_t *>(buf);
        out.insert(out.end(), s, s + got / 2);
    }
    ov_clear(&vf);
    return out;
}

// from and to count stereo frames, so sample indices are doubled. to is clamped to the frames
// present, which lets the SIZE_MAX default mean "to the end".
bool IsSilent(const std::vector<int16_t> &frames, size_t from, size_t to) {
    if (to > frames.size() / 2)
        to = frames.size() / 2;
    for (size_t i = from * 2; i < to * 2; i++)
        if (frames[i] != 0)
            return false;
    return true;
}

} // namespace audiotest
