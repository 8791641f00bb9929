// Test fixtures for the sound engine: the shared throw-away folder and WAV builder, small
// Ogg Vorbis files encoded on the spot, reference decodes and pulled output.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tests/support/Wav.h"

namespace audiotest {

using testsupport::Bytes;
using testsupport::TempFolder;
// WAV pieces: chunks are little-endian tag, length, body (padded to even length).
using testsupport::Chunk;
using testsupport::FmtBody;
using testsupport::Le16Samples;
using testsupport::Riff;
using testsupport::Wav16;
using testsupport::Wav8;

using testsupport::readFileBytes;
using testsupport::writeFileBytes;

// A sine of the given length (frames) and amplitude 0..1, the same on every channel
// except that the right channel is inverted; encoded at good quality.
bool EncodeOgg(const std::string &path, int channels, long rate, const std::vector<float> &interleaved);
std::vector<float> Tone(int channels, long rate, int frames, double hz, double amplitude);
// Deterministic noise: encodes to many pages, so a file cut short keeps whole pages.
std::vector<float> Noise(int channels, int frames, double amplitude);
// The whole stream decoded as the game decodes it (16-bit), in host order; empty on failure.
std::vector<int16_t> DecodeOggFile(const std::string &path, int *channels = nullptr, long *rate = nullptr);

// Mixed output from the headless device: frames stereo frames (HeadlessPull.cpp).
std::vector<int16_t> Pull(int frames);
bool IsSilent(const std::vector<int16_t> &frames, size_t from = 0, size_t to = SIZE_MAX);

} // namespace audiotest
