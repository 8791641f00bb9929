// Atomic file replacement for the data tools, through the engine's plain atomic write:
// a replaced file keeps its permissions, a new one is readable by all.
#include "tools/levelkit/AtomicFile.h"

#include <cctype>
#include <dirent.h>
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

namespace {

constexpr const char kTempMark[] = ".tmp";   // engine/files/AtomicWrite: "<path>.tmpXXXXXX"
constexpr size_t kTempLetters = 6;

bool isLeftoverOf(const std::string &name, const std::string &file) {
    const std::string stem = file + kTempMark;
    if (name.size() != stem.size() + kTempLetters || name.compare(0, stem.size(), stem) != 0)
        return false;
    for (size_t i = stem.size(); i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i])))
            return false;
    return true;
}

} // namespace

int removeLeftovers(const std::string &path) {
    const size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    DIR *dir = opendir(folder.c_str());
    if (!dir)
        return 0;
    int removed = 0;
    while (const dirent *e = readdir(dir)) {
        const std::string name = e->d_name;
        struct stat st;
        const std::string full = folder + "/" + name;
        if (isLeftoverOf(name, file) && lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
            unlink(full.c_str()) == 0)
            ++removed;
    }
    closedir(dir);
    return removed;
}

bool isReadOnly(const std::string &path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0222) == 0;
}

} // namespace forge
