// zumbo_editor: the level editor (see EditorCli.h for its command line).
#include "tools/editor/EditorApp.h"
#include "tools/editor/EditorCli.h"

#include <iostream>

int main(int argc, char **argv) {
    EditorOptions options;
    const int status = Editor_RunCommandLine(argc, argv, &options, std::cout, std::cerr);
    return status >= 0 ? status : EditorApp_Main(options);
}
