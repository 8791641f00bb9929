// The editor from a terminal:
//   zumbo_editor [SOURCE]                       edit SOURCE (or a new level) in the window
//   zumbo_editor --check SOURCE...              every problem as "file:line: message"; 1 if any
//   zumbo_editor --export SOURCE MAP            the 13052-byte map; 1 and nothing written on problems
//   zumbo_editor --export-set FOLDER SOURCE...  a level set (zumbo.ini and maps/) for zumborumble --levels
// Needs: the editor's files (tools/editor/EditorFiles.h), tools/levelkit (the checks).
#pragma once
#include <ostream>
#include <string>

struct EditorOptions {
    std::string source;    // the level to open in the window, "" for a new one
};

// Runs a terminal command. Returns -1 when the window should open (with *options
// filled), else the exit status: 0 done, 1 the level has problems or could not be
// written, 2 a mistake on the command line (with the usage on `err`).
int Editor_RunCommandLine(int argc, const char *const *argv, EditorOptions *options, std::ostream &out,
                          std::ostream &err);
