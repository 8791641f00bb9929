// Atomic file replacement: a temporary file in the target's folder (so the rename never
// crosses file systems), written whole, synced, then renamed over the target.
#include "tools/levelkit/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace forge {

bool writeAll(int fd, const void *data, size_t size) {
    const char *p = static_cast<const char *>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

namespace {

// A replaced file keeps its permissions; a new one is readable by all.
mode_t modeFor(const std::string &path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
}

} // namespace

bool writeFileAtomically(const std::string &path, const void *data, size_t size) {
    std::string temporary = path + ".XXXXXX";
    const int fd = mkstemp(&temporary[0]);
    if (fd < 0)
        return false;
    bool ok = writeAll(fd, data, size) && fchmod(fd, modeFor(path)) == 0 && fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok)
        std::remove(temporary.c_str());
    return ok;
}

bool writeTextAtomically(const std::string &path, const std::string &text) {
    return writeFileAtomically(path, text.data(), text.size());
}

} // namespace forge
