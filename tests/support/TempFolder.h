// A folder of one's own for a test, under $TMPDIR (or /tmp), removed with everything in
// it when the object goes; and the small whole-file helpers tests use with it.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/Bytes.h"

namespace testsupport {

class TempFolder {
public:
    TempFolder() {
        const char *tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zumbo-test-XXXXXX";
        if (mkdtemp(&pattern[0]))
            path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    bool ok() const { return !path_.empty(); }
    const std::string &path() const { return path_; }
    std::string file(const std::string &relative) const { return path_ + "/" + relative; }

private:
    std::string path_;
};

// A whole file's bytes; empty when it cannot be read.
inline Bytes readFileBytes(const std::string &path) {
    std::ifstream f(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

inline std::string readFileText(const std::string &path) {
    const Bytes b = readFileBytes(path);
    return std::string(b.begin(), b.end());
}

// Replaces the file with these bytes; false when it cannot be written whole.
inline bool writeFileBytes(const std::string &path, const Bytes &bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    f.close();
    return !f.fail();
}

inline void writeFileText(const std::string &path, const std::string &text) {
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace testsupport
