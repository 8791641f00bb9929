// Test-side readers of the forged sounds: libvorbisfile decoding to floats and a strict
// RIFF walk of the WAV files.
#include "tests/forge_sound/SoundDecode.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace soundtest {

// Opens the file with libvorbisfile and takes the channel count and rate from the current link. It
// then appends each decoded block to one vector per channel. Any failure leaves ok false and sets
// error.
Decoded decodeOgg(const std::string &path) {
    Decoded d;
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) {
        d.error = "not an Ogg Vorbis file";
        return d;
    }
    const vorbis_info *info = ov_info(&vf, -1);
    d.channels = info->channels;
    d.rate = info->rate;
    d.samples.resize(size_t(d.channels));
    float **pcm = nullptr;
    int section = 0;
    long n;
    // ov_read_float returns frames per channel: 0 at the end, negative on a decoding error. The
    // 4096 caps the frames taken per call.
    while ((n = ov_read_float(&vf, &pcm, 4096, &section)) > 0)
        for (int c = 0; c < d.channels; ++c)
            d.samples[size_t(c)].insert(d.samples[size_t(c)].end(), pcm[c], pcm[c] + n);
    // The file is closed before n is checked, so both the error path and the success path release
    // it.
    ov_clear(&vf);
    if (n < 0) {
        d.error = "decoding error " + std::to_string(n);
        return d;
    }
    d.ok = true;
    return d;
}

namespace {
// Both readers are little-endian and do no bounds checks, so callers must first make sure the
// bytes exist.
uint32_t u32(const std::vector<uint8_t> &b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
uint16_t u16(const std::vector<uint8_t> &b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }
bool tagAt(const std::vector<uint8_t> &b, size_t at, const char *tag) {
    return at + 4 <= b.size() && std::memcmp(&b[at], tag, 4) == 0;
}
} // namespace

WavInfo parseWav(const std::vector<uint8_t> &b) {
    WavInfo w;
    if (b.size() < 12 || !tagAt(b, 0, "RIFF") || !tagAt(b, 8, "WAVE")) {
        w.error = "no RIFF/WAVE header";
        return w;
    }
    // The RIFF size counts everything after its own first 8 bytes. A 44-byte file with a 16-byte
    // fmt chunk and an empty data chunk holds 36.
    if (u32(b, 4) + 8 != b.size()) {
        w.error = "RIFF length does not match the file";
        return w;
    }
    bool haveFmt = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint32_t len = u32(b, at + 4);
        if (at + 8 + len > b.size()) {
            w.error = "a chunk runs past the end";
            return w;
        }
        // The fmt fields sit at offsets +8, +10, +12 and +22. The skipped +16 and +20 hold the
        // byte rate and block align.
        if (tagAt(b, at, "fmt ") && len >= 16) {
            w.formatTag = u16(b, at + 8);
            w.channels = u16(b, at + 10);
            w.rate = long(u32(b, at + 12));
            w.bits = u16(b, at + 22);
            haveFmt = true;
        } else if (tagAt(b, at, "data")) {
            if (!haveFmt || w.bits != 16 || w.channels < 1) {
                w.error = "data before a 16-bit fmt chunk";
                return w;
            }
            // Stepping 2*channels bytes keeps only the first channel; stereo steps 4 bytes. A
            // trailing odd byte is dropped, and -32768 maps to -1.0.
            for (size_t i = 0; i + 1 < len; i += size_t(2 * w.channels))
                w.samples.push_back(int16_t(u16(b, at + 8 + i)) / 32768.0f);
            w.ok = true;
            return w;
        }
        // Odd-length chunks carry one pad byte, so a length of 5 advances by 14.
        at += 8 + len + (len & 1);
    }
    w.error = "no data chunk";
    return w;
}

// The end is clamped to the vector's size, and an empty range gives 0.
double rmsOf(const std::vector<float> &s, size_t from, size_t to) {
    to = std::min(to, s.size());
    if (from >= to)
        return 0.0;
    double sum = 0.0;
    for (size_t i = from; i < to; ++i)
        sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(to - from));
}

double peakOf(const std::vector<float> &s) {
    double p = 0.0;
    for (float x : s)
        p = std::max(p, double(std::fabs(x)));
    return p;
}

} // namespace soundtest
