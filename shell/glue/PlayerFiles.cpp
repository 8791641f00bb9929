// The player's four files: where each one lives, its reader and its writer.
#include "shell/glue/PlayerFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "audio/Sound.h"
#include "engine/KMiscTools.h"
#include "engine/files/AtomicWrite.h"
#include "shell/glue/Vuz.h"

static const char kWindowModeFile[] = "data\\fullscreen.stt";
static const char kHighestLevelFile[] = "al.raw";
static const char kVolumesFile[] = "prefvol.raw";
static const char kScoresFile[] = "highscores.raw";
static const char kUserFolderName[] = "zumborumble";
static const char kSetsFolder[] = "sets";

static const int kVolumeStep = 10;       // a step is ten points of volume
static const int kMaxVolumeStep = 9;
static const int kDefaultMusicStep = 8;
static const int kDefaultSampleStep = 5;

int32_t PlayerFiles_GetBigEndian(const unsigned char *p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
                                static_cast<uint32_t>(p[2]) << 8 | p[3]);
}

void PlayerFiles_PutBigEndian(unsigned char *p, int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    p[0] = static_cast<unsigned char>(u >> 24);
    p[1] = static_cast<unsigned char>(u >> 16);
    p[2] = static_cast<unsigned char>(u >> 8);
    p[3] = static_cast<unsigned char>(u);
}

// Where the player's files live. A game that runs from its own folder (the build folder,
// a copy someone unpacked to play from) keeps them there, beside the program, as long as
// that folder can be written. An installed game, or one whose folder cannot be written,
// keeps them in $XDG_DATA_HOME/zumborumble (by default ~/.local/share/zumborumble), made
// on the first write; it never writes into the folder it was installed to.
static std::string UserFolder() {
    const char *xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/')
        return std::string(xdg) + "/" + kUserFolderName;
    const char *home = std::getenv("HOME");
    if (!home || !home[0]) {
        const passwd *pw = getpwuid(getuid());
        home = pw ? pw->pw_dir : "/tmp";
    }
    return std::string(home) + "/.local/share/" + kUserFolderName;
}

static std::string GameFolder() { return KMiscTools::currentFilePath; }

static bool BesideTheGame() { return !Vuz_Installed() && access(GameFolder().c_str(), W_OK) == 0; }

// A level set keeps its own progress and table apart from the game's own levels.
static std::string SetPart(const char *name) {
    const bool perSet = std::strcmp(name, kHighestLevelFile) == 0 || std::strcmp(name, kScoresFile) == 0;
    const std::string set = Vuz_LevelSetName();
    return perSet && !set.empty() ? std::string(kSetsFolder) + "/" + set + "/" : std::string();
}

// A name written with backslashes as folder separators, under a folder.
static std::string Under(const std::string &folder, const char *name) {
    std::string path = folder + "/" + SetPart(name) + name;
    for (char &c : path)
        if (c == '\\')
            c = '/';
    return path;
}

std::string PlayerFiles_PathOf(const char *name) {
    return Under(BesideTheGame() ? GameFolder() : UserFolder(), name);
}

// Up to `capacity` bytes of the file; the count read (0 when it cannot be opened). Where
// the game's folder cannot be written any more, files it kept there are still read.
static size_t ReadFile(const char *name, unsigned char *bytes, size_t capacity) {
    std::string path = PlayerFiles_PathOf(name);
    if (!BesideTheGame() && !Vuz_Installed() && access(path.c_str(), F_OK) != 0)
        path = Under(GameFolder(), name);
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return 0;
    const size_t got = std::fread(bytes, 1, capacity, f);
    std::fclose(f);
    return got;
}

// Every folder on the way to path, made as needed.
static void MakeFoldersFor(const std::string &path) {
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), 0755);
}

// A file that cannot be written is said once on standard error; the game goes on.
static bool WriteFile(const char *name, const void *bytes, size_t length) {
    const std::string path = PlayerFiles_PathOf(name);
    MakeFoldersFor(path);
    if (KMiscTools::writeFileAtomically(path.c_str(), bytes, length))
        return true;
    std::fprintf(stderr, "ZumboRumble: cannot save %s: %s\n", path.c_str(), std::strerror(errno));
    return false;
}

int PlayerFiles_RemoveLeftovers() {
    int removed = 0;
    for (const char *name : {kWindowModeFile, kHighestLevelFile, kVolumesFile, kScoresFile})
        removed += AtomicWrite_RemoveLeftovers(PlayerFiles_PathOf(name).c_str());
    return removed;
}

unsigned char PlayerFiles_ReadWindowMode() {
    unsigned char mode = 0;
    return ReadFile(kWindowModeFile, &mode, 1) == 1 ? mode : 0;
}

void PlayerFiles_WriteWindowMode(unsigned char mode) { WriteFile(kWindowModeFile, &mode, 1); }

int32_t PlayerFiles_ReadHighestLevel() {
    unsigned char b[4];
    if (ReadFile(kHighestLevelFile, b, sizeof(b)) != sizeof(b))
        return 1;
    const int32_t level = PlayerFiles_GetBigEndian(b);
    return level < 1 ? 1 : level;
}

void PlayerFiles_WriteHighestLevel(int32_t level) {
    unsigned char b[4];
    PlayerFiles_PutBigEndian(b, level);
    WriteFile(kHighestLevelFile, b, sizeof(b));
}

bool PlayerFiles_ReadVolumes(int32_t *sampleStep, int32_t *musicStep) {
    unsigned char b[8];
    if (ReadFile(kVolumesFile, b, sizeof(b)) != sizeof(b))
        return false;
    *sampleStep = PlayerFiles_GetBigEndian(b);
    *musicStep = PlayerFiles_GetBigEndian(b + 4);
    return true;
}

void PlayerFiles_WriteVolumes(int32_t sampleStep, int32_t musicStep) {
    unsigned char b[8];
    PlayerFiles_PutBigEndian(b, sampleStep);
    PlayerFiles_PutBigEndian(b + 4, musicStep);
    WriteFile(kVolumesFile, b, sizeof(b));
}

size_t PlayerFiles_ReadScores(unsigned char *bytes, size_t capacity) {
    return ReadFile(kScoresFile, bytes, capacity);
}

bool PlayerFiles_WriteScores(const unsigned char *bytes, size_t length) {
    return WriteFile(kScoresFile, bytes, length);
}

// A step from a damaged file is brought back into 0..9.
static int ClampStep(int32_t step) { return step < 0 ? 0 : step > kMaxVolumeStep ? kMaxVolumeStep : step; }

void LoadDefaultVolumes() {
    int32_t sample = kDefaultSampleStep, music = kDefaultMusicStep;
    if (PlayerFiles_ReadVolumes(&sample, &music)) {
        sample = ClampStep(sample);
        music = ClampStep(music);
    }
    vol_sample = sample;
    vol_music = music;
    Sound_SetGlobalVolumes(static_cast<short>(vol_music * kVolumeStep), static_cast<short>(vol_sample * kVolumeStep));
}

void SaveDefaultVolumes() { PlayerFiles_WriteVolumes(vol_sample, vol_music); }
