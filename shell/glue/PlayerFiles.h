// The four files the game keeps for the player, each with its one reader and one writer:
// "data\fullscreen.stt" (the window mode), "al.raw" (the highest level reached),
// "prefvol.raw" (the two volume steps) and "highscores.raw" (the table's records). Every
// write replaces its file atomically, so a crash never leaves half a file.
//
// They live beside the program when the game runs from its own folder and can write it;
// an installed game keeps them in $XDG_DATA_HOME/zumborumble (~/.local/share/zumborumble).
// A level set's "al.raw" and "highscores.raw" go to a sub-folder "sets/<set name>".
// Needs: engine (paths, atomic writes), audio (the volume settings), shell/glue (Vuz:
// the game folder and the level set).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Where the named file is read and written now (for messages and tests).
std::string PlayerFiles_PathOf(const char *name);

// "data\fullscreen.stt", one byte: 0 full screen, anything else windowed. Missing or
// empty: 0. A folder that cannot be written leaves the old file as it was.
unsigned char PlayerFiles_ReadWindowMode();
void PlayerFiles_WriteWindowMode(unsigned char mode);

// "al.raw", a big-endian 32-bit level. Missing, short, or below 1 (damaged): 1.
int32_t PlayerFiles_ReadHighestLevel();
void PlayerFiles_WriteHighestLevel(int32_t level);

// "prefvol.raw", the effect step then the music step, big-endian 32-bit each. False when
// the file is missing or shorter than its 8 bytes (the values are then left alone).
bool PlayerFiles_ReadVolumes(int32_t *sampleStep, int32_t *musicStep);
void PlayerFiles_WriteVolumes(int32_t sampleStep, int32_t musicStep);

// "highscores.raw": up to `capacity` bytes read into `bytes`; the count read, 0 when the
// file is missing or empty. The write is whole: false when it could not be made.
size_t PlayerFiles_ReadScores(unsigned char *bytes, size_t capacity);
bool PlayerFiles_WriteScores(const unsigned char *bytes, size_t length);

// Removes the temporary files a save cut short (a crash between writing and renaming)
// left beside the four files where the game keeps them now; only names the game's own
// atomic writer makes. The count removed.
int PlayerFiles_RemoveLeftovers();

// The volume preferences as the game uses them: read once when the menu starts (music 8,
// effects 5 without a file; steps outside 0..9 brought back into range) and handed to
// the sound engine; written when the options screen closes.
void LoadDefaultVolumes();
void SaveDefaultVolumes();

// Big-endian 32-bit integers, as every file of the player holds them.
int32_t PlayerFiles_GetBigEndian(const unsigned char *p);
void PlayerFiles_PutBigEndian(unsigned char *p, int32_t v);
