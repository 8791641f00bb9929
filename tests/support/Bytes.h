// The byte buffers tests build their files in, and the little-endian numbers those
// files (BMP, WAV) are made of.
#pragma once
#include <cstdint>
#include <vector>

namespace testsupport {

typedef std::vector<uint8_t> Bytes;

inline void putLe16(Bytes &b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}

inline void putLe32(Bytes &b, uint32_t v) {
    putLe16(b, static_cast<uint16_t>(v));
    putLe16(b, static_cast<uint16_t>(v >> 16));
}

} // namespace testsupport
