// ZumboRumble's entry point.
#include "shell/entry/CommandLine.h"
#include "shell/entry/Startup.h"

int main(int argc, char **argv) {
    ZumboOptions options;
    const int exitNow = CommandLine_Parse(argc, argv, &options);
    // -1 means start the game; 0 or 2 end the program here.
    if (exitNow >= 0)
        return exitNow;
    return Zumbo_Main(options);
}
