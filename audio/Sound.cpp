// The game's effect slots, filled once at start-up from the effect files (EffectFiles.h),
// the play function of each game event (which variant it picks and the volume it plays
// at), and the volume settings.
#include "audio/Sound.h"

#include <string>
#include <vector>

#include "audio/KAudioSource.h"
#include "audio/Music.h"
#include "audio/SamplePrefetch.h"
#include "engine/KMiscTools.h"
#include "engine/KRandom.h"
#include "engine/KWindow.h"

KAudioSource *Snd_monkeyvoice[3];
KAudioSource *Snd_BatSound[9];
KAudioSource *Snd_EvillBallBatSound[3];
KAudioSource *Snd_GetFruit[3];
KAudioSource *Snd_CasseBox[2];
KAudioSource *Snd_BallInMagnet;
KAudioSource *Snd_Fire;
KAudioSource *Snd_Bigger;
KAudioSource *Snd_Smaller;
KAudioSource *Snd_extralife;
KAudioSource *Snd_CaisseResist[3];
KAudioSource *Snd_CaisseWoodResist[3];
KAudioSource *Snd_SpaceInvaders;
KAudioSource *Snd_Wall[2];

// The effect slots, in the order of kEffectFiles: slot i holds file i.
static KAudioSource **const effectSlots[] = {
    &Snd_monkeyvoice[0],       &Snd_monkeyvoice[1],       &Snd_monkeyvoice[2],
    &Snd_BatSound[0],          &Snd_BatSound[1],          &Snd_BatSound[2],
    &Snd_BatSound[3],          &Snd_BatSound[4],          &Snd_BatSound[5],
    &Snd_BatSound[6],          &Snd_BatSound[7],          &Snd_BatSound[8],
    &Snd_EvillBallBatSound[0], &Snd_EvillBallBatSound[1], &Snd_EvillBallBatSound[2],
    &Snd_GetFruit[0],          &Snd_GetFruit[1],          &Snd_GetFruit[2],
    &Snd_CasseBox[0],          &Snd_CasseBox[1],          &Snd_BallInMagnet,
    &Snd_Fire,                 &Snd_Bigger,               &Snd_Smaller,
    &Snd_extralife,            &Snd_CaisseResist[0],      &Snd_CaisseResist[1],
    &Snd_CaisseResist[2],      &Snd_CaisseWoodResist[0],  &Snd_CaisseWoodResist[1],
    &Snd_CaisseWoodResist[2],  &Snd_SpaceInvaders,        &Snd_Wall[0],
    &Snd_Wall[1],
};
static_assert(sizeof(effectSlots) / sizeof(effectSlots[0]) == SOUND_EFFECT_COUNT, "one slot per effect file");

static const char kEffectFolder[] = "data\\audio\\";

const long SOUND_LOAD_VOLUME = 100;
const short SOUND_VOICES = 1;
const short SOUND_START_VOLUME = 80;

// Cycle positions of the play functions: from 0 at start-up, never reset.
static int wallTurn, batTurn, evilBatTurn, ballOnBallTurn, casseBoxTurn, metalTurn, fruitTurn;

KAudioSource *QUOR_SampleLoad(bool loop, const char *path, int, int, int, int) {
    KAudioSource *sound = new KAudioSource();
    sound->loadSample(path, SOUND_LOAD_VOLUME, loop, SOUND_VOICES);
    return sound;
}

static std::string EffectPath(int i) {
    const std::string file = std::string(kEffectFolder) + kEffectFiles[i].name;
    return KMiscTools::makeFilePath(file.c_str());
}

// Without threads, one effect is decoded after each frame the game shows.
static void DecodeBetweenFrames() {
    if (!SamplePrefetch_DecodeNext())
        KWindow::setBetweenFrames(nullptr);
}

void Sound_PrefetchSamples() {
    std::vector<std::string> paths;
    for (int i = 0; i < SOUND_EFFECT_COUNT; i++)
        if (!EffectIsWave(kEffectFiles[i].name))
            paths.push_back(EffectPath(i));
    if (KMiscTools::threadsAvailable()) {
        SamplePrefetch_Start(paths);
    } else {
        SamplePrefetch_Queue(paths);
        KWindow::setBetweenFrames(DecodeBetweenFrames);
    }
}

void Sound_InitEngine() {
    Sound_LoadSamples();
    KWindow::setBetweenFrames(nullptr);
    SamplePrefetch_Stop();   // every effect is taken; nothing is left to decode
}

void Sound_LoadSamples() {
    for (int i = 0; i < SOUND_EFFECT_COUNT; i++)
        *effectSlots[i] = QUOR_SampleLoad(kEffectFiles[i].loop, EffectPath(i).c_str());
    Sound_InField(0);                     // recorded first, so the hum starts silent
    if (Snd_BallInMagnet)
        Snd_BallInMagnet->playSample();   // loops from now on; its volume is the hum
    Sound_InField(0);
    Sound_SetGlobalVolumes(SOUND_START_VOLUME, SOUND_START_VOLUME);
}

void Sound_FreeEngine() { Sound_FreeSounds(); }

void Sound_FreeSounds() {
    for (KAudioSource **slot : effectSlots) {
        delete *slot;
        *slot = nullptr;
    }
}

// Plays one effect at the effect volume; false when the slot is empty.
static bool PlayEffect(KAudioSource *sound) {
    if (!sound)
        return false;
    sound->playSample();
    sound->setVolume(gSampleVolume);
    return true;
}

// Plays variant turn of a cycle of count sounds and moves the turn on.
static void PlayCycle(KAudioSource *const *sounds, int count, int &turn) {
    if (PlayEffect(sounds[turn]))
        turn = (turn + 1) % count;
}

void Sound_PlayWall() { PlayCycle(Snd_Wall, 2, wallTurn); }
void Sound_PlayBallOnBat() { PlayCycle(Snd_BatSound, 8, batTurn); }   // eight of the nine
void Sound_PlayBallOnBatSimple() { PlayEffect(Snd_BatSound[1]); }
void Sound_PlayEvillBallOnBat() { PlayCycle(Snd_EvillBallBatSound, 3, evilBatTurn); }
void Sound_PlayBallOnBall() { PlayCycle(Snd_BatSound, 9, ballOnBallTurn); }
void Sound_PlayCasseBox() { PlayCycle(Snd_CasseBox, 2, casseBoxTurn); }
void Sound_PlayCaisseMetalResist() { PlayCycle(Snd_CaisseResist, 3, metalTurn); }
void Sound_PlayFruit() { PlayCycle(Snd_GetFruit, 3, fruitTurn); }
void Sound_PlayABonus() { PlayEffect(Snd_GetFruit[2]); }
void Sound_PlayBigger() { PlayEffect(Snd_Bigger); }
void Sound_PlaySmaller() { PlayEffect(Snd_Smaller); }
void Sound_PlayExtra() { PlayEffect(Snd_extralife); }
void SoundPlay_SpaceInvaders() { PlayEffect(Snd_SpaceInvaders); }

void Sound_PlayFire() {
    if (!Snd_Fire)
        return;
    Snd_Fire->stopVoices();
    PlayEffect(Snd_Fire);
}

void Sound_playMonkey() {
    KAudioSource *voice = Snd_monkeyvoice[KRandom::rand() % 3];
    if (!voice)
        return;
    voice->playSample();
    voice->setVolume(gSampleVolume / 2);
}

void Sound_InField(short v) {
    if (!Snd_BallInMagnet)
        return;
    int level = v < gSampleVolume ? v : gSampleVolume;
    Snd_BallInMagnet->setVolume(level / 2);
}

// ---- volumes

const int VOLUME_STEP = 10;
const int START_STEP = 8;   // until the menu reads the preferences

int vol_music = START_STEP;
int vol_sample = START_STEP;
int gSampleVolume = START_STEP * VOLUME_STEP;

void Sound_SetGlobalVolumes(short music, short sample) {
    vol_music = music / VOLUME_STEP;
    gSampleVolume = sample;
    if (module)
        module->setVolume(music);
}
