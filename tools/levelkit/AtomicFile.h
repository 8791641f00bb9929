// Whole files written so that a reader never sees half of one: the bytes go to a
// temporary file beside the target, are flushed to the disk and renamed over it.
// Needs: engine/files (the atomic write itself).
#pragma once
#include <cstddef>
#include <string>

namespace forge {

// False when any step fails; the old file (if any) is then left as it was and the
// temporary file is removed. The folder must exist.
bool writeFileAtomically(const std::string &path, const void *data, size_t size);
bool writeTextAtomically(const std::string &path, const std::string &text);

} // namespace forge
