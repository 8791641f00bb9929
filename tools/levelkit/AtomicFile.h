// Whole files written so that a reader never sees half of one: the bytes go to a
// temporary file beside the target, are flushed to the disk and renamed over it; what a
// write cut short left behind is found by its name and removed.
// Needs: engine/files (the atomic write itself).
#pragma once
#include <cstddef>
#include <string>

namespace forge {

// False when any step fails; the old file (if any) is then left as it was and the
// temporary file is removed. The folder must exist.
bool writeFileAtomically(const std::string &path, const void *data, size_t size);
bool writeTextAtomically(const std::string &path, const std::string &text);

// Removes what a write of `path` cut short by a crash left beside it: files named
// "<file name>.tmp" and six letters or digits, the atomic write's own pattern, and
// nothing else. The number removed.
int removeLeftovers(const std::string &path);

// True when `path` is a file whose permissions allow no one to write it (a file the
// owner marked read-only, whoever runs the tool).
bool isReadOnly(const std::string &path);

} // namespace forge
