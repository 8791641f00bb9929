// Running one of the build's tools from a test, and reading back the tree of files it wrote.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace testsupport {

// A word for the shell: in single quotes, any quote inside kept as a quote.
inline std::string shellQuoted(const std::string &word) {
    std::string quoted = "'";
    for (char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Runs the tool with these arguments, its output thrown away; its exit status (0 when it
// did its work).
inline int runTool(const std::string &tool, const std::vector<std::string> &args = {}) {
    std::string command = shellQuoted(tool);
    for (const std::string &arg : args)
        command += " " + shellQuoted(arg);
    return std::system((command + " >/dev/null 2>&1").c_str());
}

// Every file below `root`, by its path relative to it.
inline std::map<std::string, Bytes> filesBelow(const std::string &root) {
    namespace fs = std::filesystem;
    std::map<std::string, Bytes> files;
    for (const auto &e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file())
            files[fs::relative(e.path(), root).string()] = readFileBytes(e.path().string());
    return files;
}

} // namespace testsupport
