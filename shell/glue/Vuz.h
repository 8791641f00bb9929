// Configuration glue: the game's one INI reader, the path function through which every
// data file name (written with backslashes, relative to the game folder) passes, where
// the game folder is, and the level set whose catalogue and maps are played.
// Needs: engine (paths, INI reader).
#pragma once

class KIniReader;
extern KIniReader kini;

bool Vuz_InitErrors();
bool Vuz_GetMessageString(const char *section, const char *key, char *dst, long len);
long Vuz_GetIniValue(const char *key);
char *Vuz_MakeFilePath(const char *path);

// The game folder: the program's own, or, for an installed game, the data folder
// "../share/games/zumborumble" beside the folder holding the program. Call once at
// start-up after KMiscTools::initMiscTools. True when the game runs installed.
bool Vuz_FindGameFolder();
bool Vuz_Installed();

// A level set: a folder holding its own "zumbo.ini" (the catalogue) and "maps/", played
// instead of the game's own levels; pictures, sounds and music still come from the game
// folder. Null or "" goes back to the game's own set. Opens the set's catalogue: false
// when it cannot be read.
bool Vuz_UseLevelSet(const char *folder);
const char *Vuz_LevelSetFolder();       // "" for the game's own set
const char *Vuz_LevelSetName();         // the set folder's own name, "" for the game's
// The map file a catalogue entry names (a shared buffer, like Vuz_MakeFilePath's), or
// null when the path would not fit.
char *Vuz_MakeMapPath(const char *mapName);
