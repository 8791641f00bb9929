// The command line: --help, --version, --scale N and --levels DIR.
#include "shell/entry/CommandLine.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#ifndef ZUMBO_VERSION
// Used in the --version line when the build does not define the version itself.
#define ZUMBO_VERSION "0"
#endif

static const int kMaxScale = 8;

static const char kUsage[] =
    "Usage: zumborumble [OPTION]...\n"
    "Two monkeys on a wheel bat coconuts into a wall of planks and crates.\n"
    "\n"
    "  --scale N       open the window at N times 800 x 600 (1 to 8; by default the\n"
    "                  largest that fits the desktop)\n"
    "  --levels DIR    play the level set in DIR (its zumbo.ini and maps/) instead of\n"
    "                  the game's own levels; its progress and high scores are kept apart\n"
    "  --help          show this help and exit\n"
    "  --version       show the version and exit\n";

// Writes the message, then ": " and the argument when one is given, then the usage, all on
// standard error; the 2 it returns becomes the exit status.
static int Mistake(const char *what, const char *argument) {
    std::fprintf(stderr, "zumborumble: %s%s%s\n%s", what, argument ? ": " : "", argument ? argument : "", kUsage);
    return 2;
}

// Rejects empty text, trailing characters and values outside 1..kMaxScale, leaving *scale
// untouched: "3" sets 3, while "3x" (end points at 'x') and "0" fail.
static bool ParseScale(const char *text, int *scale) {
    char *end = nullptr;
    const long n = std::strtol(text, &end, 10);
    if (!*text || *end || n < 1 || n > kMaxScale)
        return false;
    *scale = static_cast<int>(n);
    return true;
}

// Only checks that zumbo.ini is readable; the maps folder is not looked at.
static bool HoldsALevelSet(const std::string &folder) {
    return access((folder + "/zumbo.ini").c_str(), R_OK) == 0;
}

// Options are read left to right, and a later --scale or --levels overrides an earlier one. The
// first --help or --version ends parsing at once, even after other options.
int CommandLine_Parse(int argc, const char *const *argv, ZumboOptions *options) {
    for (int i = 1; i < argc; i++) {
        const char *a = argv[i];
        // Whatever follows is taken as the value, so "--scale --help" fails as a bad scale.
        const char *value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (!std::strcmp(a, "--help")) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (!std::strcmp(a, "--version")) {
            std::printf("ZumboRumble %s\n", ZUMBO_VERSION);
            return 0;
        }
        if (!std::strcmp(a, "--scale")) {
            if (!value || !ParseScale(value, &options->scale))
                return Mistake("--scale takes a whole number from 1 to 8", value);
            // Skips the value just used.
            i++;
        } else if (!std::strcmp(a, "--levels")) {
            if (!value)
                return Mistake("--levels takes a folder", nullptr);
            if (!HoldsALevelSet(value))
                return Mistake("no level set there (no readable zumbo.ini)", value);
            options->levels = value;
            i++;
        } else {
            return Mistake("unknown option", a);
        }
    }
    // Every argument was understood.
    return -1;
}
