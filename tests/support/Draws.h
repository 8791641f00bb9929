// What the headless engine was asked to draw since its draw list was last cleared: the
// draws of one picture (by file name), and whether it was drawn at all.
#pragma once
#include <string>
#include <vector>

#include "engine/platform/Headless.h"

namespace testsupport {

// The draw records of one picture, in drawing order.
inline std::vector<Headless::DrawRecord> DrawsOf(const std::string &picture) {
    std::vector<Headless::DrawRecord> found;
    for (const Headless::DrawRecord &r : Headless::drawList())
        if (r.picture == picture)
            found.push_back(r);
    return found;
}

inline bool Drew(const std::string &picture) { return !DrawsOf(picture).empty(); }

} // namespace testsupport
