// The player's four files: where each one lives, its reader and its writer.
#include "shell/glue/PlayerFiles.h"

#include <cstdio>
#include <string>

#include "audio/Sound.h"
#include "engine/KMiscTools.h"

static const char kWindowModeFile[] = "data\\fullscreen.stt";
static const char kHighestLevelFile[] = "al.raw";
static const char kVolumesFile[] = "prefvol.raw";
static const char kScoresFile[] = "highscores.raw";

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

// The full path of one of the player's files (the path buffer is shared, so it is kept).
static std::string PathOf(const char *name) { return KMiscTools::makeFilePath(name); }

// Up to `capacity` bytes of the file; the count read (0 when it cannot be opened).
static size_t ReadFile(const char *name, unsigned char *bytes, size_t capacity) {
    FILE *f = std::fopen(PathOf(name).c_str(), "rb");
    if (!f)
        return 0;
    const size_t got = std::fread(bytes, 1, capacity, f);
    std::fclose(f);
    return got;
}

static bool WriteFile(const char *name, const void *bytes, size_t length) {
    return KMiscTools::writeFileAtomically(PathOf(name).c_str(), bytes, length);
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
