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

bool Editor_OpenFile(EditorDoc &doc, const std::string &path, std::string &error);

// Writes the level's source to `path` and makes it the level's file. The text is read
// back before it is written: should it not give the same level, nothing is written.
bool Editor_SaveFile(EditorDoc &doc, const std::string &path, std::string &error);

// The map of a sound level at `mapPath`; `error` names the first problem otherwise.
bool Editor_ExportMap(const forge::LevelPlan &plan, const std::string &mapPath, std::string &error);
// The map of a level already found sound, without checking it again.
bool Editor_WriteMap(const forge::LevelPlan &plan, const std::string &mapPath, std::string &error);

// A level set: <folder>/zumbo.ini and <folder>/maps/levelNN.map, one level per source in
// the order given. Nothing is written when any source has a problem (each goes to `log`).
bool Editor_ExportSet(const std::vector<std::string> &sources, const std::string &folder, std::ostream &log);

// "levels/castle.lvl" -> "levels/castle.map".
std::string Editor_MapPathFor(const std::string &sourcePath);
// The file name of a path, for the source name in messages.
std::string Editor_FileName(const std::string &path);
