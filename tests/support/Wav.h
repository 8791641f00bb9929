// WAV files for the tests, built chunk by chunk: whole 8- and 16-bit PCM files, or the
// pieces (chunks, the format record, the RIFF wrapper) to build damaged or unusual ones.
#pragma once
#include <cstdint>
#include <vector>

#include "tests/support/Bytes.h"

namespace testsupport {

// A chunk: its tag, its length (little-endian), its body padded to an even length.
inline Bytes Chunk(const char *tag, const Bytes &body) {
    Bytes b(tag, tag + 4);
    putLe32(b, static_cast<uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    if (body.size() & 1)
        b.push_back(0);
    return b;
}

// The body of a "fmt " chunk for PCM; withExtra adds the empty extension length.
inline Bytes FmtBody(uint16_t channels, uint32_t rate, uint16_t bits, bool withExtra = false) {
    Bytes b;
    putLe16(b, 1);
    putLe16(b, channels);
    putLe32(b, rate);
    putLe32(b, rate * channels * bits / 8);
    putLe16(b, static_cast<uint16_t>(channels * bits / 8));
    putLe16(b, bits);
    if (withExtra)
        putLe16(b, 0);
    return b;
}

// "RIFF", the length, "WAVE" and the chunks in the order given.
inline Bytes Riff(const std::vector<Bytes> &chunks) {
    Bytes body = {'W', 'A', 'V', 'E'};
    for (const Bytes &c : chunks)
        body.insert(body.end(), c.begin(), c.end());
    Bytes b = {'R', 'I', 'F', 'F'};
    putLe32(b, static_cast<uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

inline Bytes Le16Samples(const std::vector<int16_t> &samples) {
    Bytes b;
    for (int16_t s : samples)
        putLe16(b, static_cast<uint16_t>(s));
    return b;
}

// Interleaved samples as a whole file.
inline Bytes Wav16(uint16_t channels, uint32_t rate, const std::vector<int16_t> &samples) {
    return Riff({Chunk("fmt ", FmtBody(channels, rate, 16)), Chunk("data", Le16Samples(samples))});
}

inline Bytes Wav8(uint16_t channels, uint32_t rate, const Bytes &samples) {
    return Riff({Chunk("fmt ", FmtBody(channels, rate, 8)), Chunk("data", samples)});
}

} // namespace testsupport
