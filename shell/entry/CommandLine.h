// The program's command line. With no arguments the game starts as it always has; the
// options let a player pick the window's size and play another set of levels.
// Needs: nothing of the game (the caller applies the options).
#pragma once
#include <string>

struct ZumboOptions {
    int scale = 0;            // the window at this multiple of 800 x 600; 0: the largest that fits
    std::string levels;       // a level set's folder; "": the game's own levels
};

// Reads the arguments into *options. Returns -1 when the game should start, else the
// status to exit with at once: 0 after --help or --version (printed on standard output),
// 2 after a mistake (said on standard error with the usage).
int CommandLine_Parse(int argc, const char *const *argv, ZumboOptions *options);
