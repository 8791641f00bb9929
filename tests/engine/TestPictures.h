// Small picture files written by the engine tests: the shared BMP writer and temporary
// folder, and a file that only pretends to be a picture.
#pragma once
#include <cstdint>
#include <vector>

#include "tests/support/Bmp.h"
#include "tests/support/TempFolder.h"

namespace testpictures {

using namespace testsupport;

// A JPEG start-of-image marker followed by noise: a decoder is found, decoding fails.
inline std::vector<uint8_t> garbageJpeg()
{
    std::vector<uint8_t> v = {0xFF, 0xD8, 0xFF, 0xE0};
    uint32_t s = 12345;
    for (int i = 0; i < 600; i++) {
        s = s * 1103515245u + 12345u;
        v.push_back((uint8_t)(s >> 16));
    }
    return v;
}

} // namespace testpictures
