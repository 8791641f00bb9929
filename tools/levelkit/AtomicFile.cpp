// Atomic file replacement for the data tools, through the engine's plain atomic write:
// a replaced file keeps its permissions, a new one is readable by all.
#include "tools/levelkit/AtomicFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include "engine/files/AtomicWrite.h"

namespace forge {

namespace {

mode_t modeFor(const std::string &path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
}

} // namespace

bool writeFileAtomically(const std::string &path, const void *data, size_t size) {
    return AtomicWrite_File(path.c_str(), data, size, modeFor(path), false);
}

bool writeTextAtomically(const std::string &path, const std::string &text) {
    return writeFileAtomically(path, text.data(), text.size());
}

int removeLeftovers(const std::string &path) { return AtomicWrite_RemoveLeftovers(path.c_str()); }

bool isReadOnly(const std::string &path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0222) == 0;
}

} // namespace forge
