// Atomic file replacement: a temporary "<path>.tmpXXXXXX", written whole with its mode
// set, synced, closed and renamed over the target; and the removal of such temporary
// files a crash left behind.
#include "engine/files/AtomicWrite.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <string>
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

static const char kTempSuffix[] = ".tmp";
static const char kTempPattern[] = "XXXXXX";   // what mkstemp replaces
static const size_t kTempUnique = sizeof(kTempPattern) - 1;

bool AtomicWrite_File(const char *path, const void *data, size_t len, mode_t mode, bool syncFolder) {
    if (!path || !path[0] || (!data && len))
        return false;
    char temp[4096];
    if (std::snprintf(temp, sizeof(temp), "%s%s%s", path, kTempSuffix, kTempPattern) >= static_cast<int>(sizeof(temp)))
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

// A name AtomicWrite_File could have given a temporary file of the target `name` (mkstemp
// fills its pattern with ASCII letters and digits).
static bool IsTemporaryOf(const std::string &name, const char *entry) {
    const std::string prefix = name + kTempSuffix;
    if (std::strncmp(entry, prefix.c_str(), prefix.size()) != 0 || std::strlen(entry) != prefix.size() + kTempUnique)
        return false;
    for (const char *c = entry + prefix.size(); *c; c++)
        if (!((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9')))
            return false;
    return true;
}

int AtomicWrite_RemoveLeftovers(const char *path) {
    if (!path || !path[0])
        return 0;
    const std::string whole(path);
    const size_t slash = whole.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : whole.substr(0, slash);
    const std::string name = slash == std::string::npos ? whole : whole.substr(slash + 1);
    if (name.empty())
        return 0;
    DIR *dir = opendir(folder.c_str());
    if (!dir)
        return 0;
    int removed = 0;
    while (const dirent *entry = readdir(dir)) {
        if (!IsTemporaryOf(name, entry->d_name))
            continue;
        const std::string leftover = folder + "/" + entry->d_name;
        struct stat info;
        if (lstat(leftover.c_str(), &info) == 0 && S_ISREG(info.st_mode) && unlink(leftover.c_str()) == 0)
            removed++;
    }
    closedir(dir);
    return removed;
}
