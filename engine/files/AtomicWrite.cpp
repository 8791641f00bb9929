// Atomic file replacement: a temporary "<path>.tmpXXXXXX", written whole with its mode
// set, synced, closed and renamed over the target.
#include "engine/files/AtomicWrite.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool AtomicWrite_All(int fd, const void *data, size_t len) {
    const char *p = static_cast<const char *>(data);
    while (len > 0) {
        const ssize_t n = write(fd, p, len);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        len -= static_cast<size_t>(n);
    }
    return true;
}

// Flushes the folder holding `path` ("." when it names none), for the rename.
static void SyncFolderOf(const char *path) {
    char folder[4096];
    std::snprintf(folder, sizeof(folder), "%s", path);
    char *slash = std::strrchr(folder, '/');
    if (slash == folder)
        slash[1] = 0;
    else if (slash)
        *slash = 0;
    else
        std::snprintf(folder, sizeof(folder), ".");
    const int fd = open(folder, O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

bool AtomicWrite_File(const char *path, const void *data, size_t len, mode_t mode, bool syncFolder) {
    if (!path || !path[0] || (!data && len))
        return false;
    char temp[4096];
    if (std::snprintf(temp, sizeof(temp), "%s.tmpXXXXXX", path) >= static_cast<int>(sizeof(temp)))
        return false;
    const int fd = mkstemp(temp);
    if (fd < 0)
        return false;
    bool ok = fchmod(fd, mode) == 0 && AtomicWrite_All(fd, data, len) && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    ok = ok && std::rename(temp, path) == 0;
    if (!ok) {
        unlink(temp);
        return false;
    }
    if (syncFolder)
        SyncFolderOf(path);
    return true;
}
