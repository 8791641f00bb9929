// The game's 34 sound-effect files under data/audio/, in the order the sound table fills
// its effect slots (audio/Sound.cpp), each with whether it loops. The data forge makes
// exactly these files and the tests load them by these names.
// Needs: nothing.
#pragma once

struct SoundEffectFile {
    const char *name;   // under data/audio/; ".wav" files are waves, the rest Ogg Vorbis
    bool loop;          // played over and over until stopped
};

constexpr SoundEffectFile kEffectFiles[] = {
    {"monkeya.wav", false},           {"monkeyd.wav", false},           {"monkeyb.wav", false},
    {"ballbat1.ogg", false},          {"ballbat2.ogg", false},          {"ballbat3.ogg", false},
    {"ballbatlow_2.ogg", false},      {"ballbatlow_3.ogg", false},      {"ballbatlow1.ogg", false},
    {"ballbatmedium1.ogg", false},    {"ballbatmedium2.ogg", false},    {"ballbatmedium3.ogg", false},
    {"ballbatheavy1.ogg", false},     {"ballbatheavy2.ogg", false},     {"ballbatheavy3.ogg", false},
    {"fruit_1.ogg", false},           {"fruit_2.ogg", false},           {"fruit_3.ogg", false},
    {"cassecaisse1.ogg", false},      {"cassecaisse2.ogg", false},      {"ballinaimant.ogg", true},
    {"shoot.ogg", false},             {"larger.ogg", false},            {"lower.ogg", false},
    {"extralife.ogg", false},         {"cassecaissemetal1.ogg", false}, {"cassecaissemetal2.ogg", false},
    {"cassecaissemetal3.ogg", false}, {"caissewood1.ogg", false},       {"caissewood2.ogg", false},
    {"caissewood3.ogg", false},       {"spaceinv.ogg", false},          {"wall.ogg", false},
    {"wall2.ogg", false},
};

constexpr int kEffectFileCount = sizeof(kEffectFiles) / sizeof(kEffectFiles[0]);

// True when the file is a wave (its name ends in ".wav"); every other effect is Ogg Vorbis.
constexpr bool EffectIsWave(const char *name) {
    int n = 0;
    while (name[n])
        ++n;
    return n >= 4 && name[n - 4] == '.' && name[n - 3] == 'w' && name[n - 2] == 'a' && name[n - 1] == 'v';
}
