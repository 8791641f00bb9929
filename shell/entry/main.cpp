// ZumboRumble's entry point.
#include "shell/entry/Startup.h"

int main() { return Zumbo_Main(); }
