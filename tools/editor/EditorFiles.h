// The editor's files: level sources opened and saved (the format of tools/levels, every
// file replaced atomically), the 13052-byte map exported, and a level set a player can
// share exported from a list of sources. Nothing that fails the level checks is ever
// written as a map.
// Needs: tools/levelkit (reader, writer, checks, map and set writers), the edited level.
#pragma once
#include "tools/editor/EditorDoc.h"

#include <ostream>
#include <string>
#include <vector>

// Opens a source; on failure the level is left as it was and `faults` holds every
// fault of the file ("file:line: message"). What a save cut short by a crash left
// beside the source is removed.
bool Editor_OpenFile(EditorDoc &doc, const std::string &path, std::vector<std::string> &faults);
// The same, the faults one a line in `error`.
bool Editor_OpenFile(EditorDoc &doc, const std::string &path, std::string &error);

// Writes the level's source to `path` and makes it the level's file. A level saved
// unchanged since it was opened keeps its file's text byte for byte; else the text is
// written anew, keeping the file's comments and key symbols where their bricks remain,
// and read back before it is written: should it not give the same level, nothing is
// written. A file marked read-only is never replaced.
bool Editor_SaveFile(EditorDoc &doc, const std::string &path, std::string &error);

// The map of a sound level at `mapPath`; `error` names the first problem otherwise.
bool Editor_ExportMap(const forge::LevelPlan &plan, const std::string &mapPath, std::string &error);
// The map of a level already found sound, without checking it again. An existing file
// at `mapPath` is replaced only when it is a level map: never a level source (the
// level's own `sourcePath` above all) nor any other file.
bool Editor_WriteMap(const forge::LevelPlan &plan, const std::string &mapPath, std::string &error,
                     const std::string &sourcePath = "");

// A level set: <folder>/zumbo.ini and <folder>/maps/levelNN.map, one level per source in
// the order given. Nothing is written when any source has a problem (each goes to `log`).
bool Editor_ExportSet(const std::vector<std::string> &sources, const std::string &folder, std::ostream &log);

// "levels/castle.lvl" -> "levels/castle.map".
std::string Editor_MapPathFor(const std::string &sourcePath);
// The file name of a path, for the source name in messages.
std::string Editor_FileName(const std::string &path);
