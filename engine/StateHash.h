// StateHash: FNV-1a over the bytes of each value added, the fingerprint two runs of the
// game compare frame for frame. Add values one by one, never a whole struct, whose
// padding holds nothing; the same values in the same order give the same hash.
// Needs: nothing.
#pragma once
#include <cstddef>
#include <cstdint>

struct StateHash {
    uint64_t h = 1469598103934665603ull;

    void addBytes(const void *data, size_t size) {
        const unsigned char *p = static_cast<const unsigned char *>(data);
        for (size_t i = 0; i < size; i++)
            h = (h ^ p[i]) * 1099511628211ull;
    }
    template <typename T> void add(const T &v) { addBytes(&v, sizeof(T)); }
};
