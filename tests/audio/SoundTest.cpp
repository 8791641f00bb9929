// The game's sound layer: the effects table, which variant each play function picks and
// at what volume, the volume settings and "prefvol.raw", and the music object.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "audio/EffectFiles.h"
#include "audio/KAudioSource.h"
#include "audio/Music.h"
#include "audio/Sound.h"
#include "engine/KMiscTools.h"
#include "engine/KWindow.h"
#include "engine/platform/Headless.h"
#include "shell/glue/PlayerFiles.h"
#include "tests/audio/AudioFixtures.h"
#include "tests/support/EffectSlots.h"
#include "tests/support/PlayerFolders.h"

using namespace audiotest;

namespace {

// Sets up one game folder for the whole suite, with a file for every effect and a stereo music
// track, then starts the engine once; each test drives the game's play and volume functions and
// reads the effect slots, the music object and the mixed output. Played clears all effects first,
// so the single slot left playing shows which variant a play function chose. The tests share
// engine state (gSampleVolume, vol_music, vol_sample, module), so each puts the volumes back to
// 80, 80 when it ends, the start-up state the first test checks.
TempFolder *gameDir;
// Direct decode of monkey2.ogg, interleaved stereo; the music checks read its left channel at
// index frame * 2.
std::vector<int16_t> musicRef;

using testsupport::EffectSlots;
using testsupport::StopEffects;

// Runs a play function and returns the one effect it started (null if none or several).
KAudioSource *Played(const std::function<void()> &play) {
    // Stopping first keeps an effect still playing from an earlier call from being counted as the
    // one just started.
    StopEffects();
    play();
    KAudioSource *found = nullptr;
    for (KAudioSource **slot : EffectSlots()) {
        if (*slot && (*slot)->playing) {
            // A second playing slot means the call started more than one effect, so the result is
            // null, the same as none.
            if (found)
                return nullptr;
            found = *slot;
        }
    }
    return found;
}

// Gives -1 when sound is null or not among the first n entries, which the callers' ASSERT_GE turns
// into a failure.
int IndexIn(KAudioSource *const *array, int n, KAudioSource *sound) {
    for (int i = 0; i < n; i++)
        if (array[i] == sound)
            return i;
    return -1;
}

bool EndsWith(const std::string &s, const std::string &tail) {
    // The size check comes first because size() - tail.size() would wrap around on unsigned sizes.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

class SoundTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Kept on the heap behind a global so the folder outlives each test and is removed only in
        // TearDownTestSuite.
        gameDir = new TempFolder();
        std::string audio = gameDir->path() + "/data/audio";
        std::filesystem::create_directories(audio);
        ASSERT_TRUE(EncodeOgg(audio + "/effect.ogg", 1, 22050, Tone(1, 22050, 4000, 600, 0.4)));
        Bytes ogg = readFileBytes(audio + "/effect.ogg");
        // Every Ogg effect gets the same bytes, so tests tell effects apart by slot and file name,
        // never by their sound.
        for (const SoundEffectFile &effect : kEffectFiles)
            writeFileBytes(audio + "/" + effect.name,
                           EffectIsWave(effect.name) ? Wav16(1, 22050, std::vector<int16_t>(3000, 2000)) : ogg);
        ASSERT_TRUE(EncodeOgg(audio + "/monkey2.ogg", 2, 44100, Tone(2, 44100, 30000, 220, 0.5)));
        musicRef = DecodeOggFile(audio + "/monkey2.ogg");
        KMiscTools::setBaseFolder(gameDir->path().c_str());
        // Started after setBaseFolder; the tests expect every effect name to end in data/audio
        // under that folder.
        Sound_InitEngine();
    }
    static void TearDownTestSuite() {
        FreeMusic();
        Sound_FreeEngine();
        delete gameDir;
        gameDir = nullptr;
    }
};

TEST_F(SoundTest, StartUpLoadsEveryEffectAndStartsTheSilentHum) {
    EXPECT_EQ(gSampleVolume, 80);
    EXPECT_EQ(vol_music, 8);
    int loaded = 0;
    for (KAudioSource **slot : EffectSlots()) {
        ASSERT_NE(*slot, nullptr);
        EXPECT_NE((*slot)->channels[0], nullptr) << (*slot)->name;
        EXPECT_EQ((*slot)->voiceCount, 1);
        EXPECT_FALSE((*slot)->loop) << (*slot)->name;
        loaded++;
    }
    ASSERT_NE(Snd_BallInMagnet, nullptr);
    // The magnet hum is not in EffectSlots, so the slots plus the hum make up SOUND_EFFECT_COUNT.
    EXPECT_EQ(loaded + 1, SOUND_EFFECT_COUNT);
    EXPECT_TRUE(EndsWith(Snd_BallInMagnet->name, "data/audio/ballinaimant.ogg"));
    EXPECT_TRUE(Snd_BallInMagnet->loop);
    EXPECT_TRUE(Snd_BallInMagnet->playing);
    // The hum starts at volume 0 and is raised only through Sound_InField.
    EXPECT_EQ(Snd_BallInMagnet->volume, 0);
    EXPECT_TRUE(EndsWith(Snd_monkeyvoice[1]->name, "data/audio/monkeyd.wav"));
    EXPECT_TRUE(EndsWith(Snd_Wall[1]->name, "data/audio/wall2.ogg"));
    // effect.ogg is 4000 frames long, so pulling 50000 goes far past its end; still playing shows
    // it loops.
    Pull(50000);
    EXPECT_TRUE(Snd_BallInMagnet->playing);   // it loops on
}

TEST_F(SoundTest, EachEventPicksItsVariantInTurn) {
    struct Case {
        const char *what;
        void (*play)();
        KAudioSource *const *sounds;
        int cycle;      // how many variants it goes through
        int among;      // size of the array it picks from
    } cases[] = {
        {"wall", Sound_PlayWall, Snd_Wall, 2, 2},
        {"ball on bat", Sound_PlayBallOnBat, Snd_BatSound, 8, 9},
        {"evil ball on bat", Sound_PlayEvillBallOnBat, Snd_EvillBallBatSound, 3, 3},
        {"ball on ball", Sound_PlayBallOnBall, Snd_BatSound, 9, 9},
        {"crate breaks", Sound_PlayCasseBox, Snd_CasseBox, 2, 2},
        {"metal crate", Sound_PlayCaisseMetalResist, Snd_CaisseResist, 3, 3},
        {"fruit", Sound_PlayFruit, Snd_GetFruit, 3, 3},
    };
    // 70, not the default 80, so each volume check shows the play took gSampleVolume at the time
    // of the call.
    gSampleVolume = 70;
    for (const Case &c : cases) {
        // Any variant may come first; only the turn-by-turn order after it is checked.
        int first = IndexIn(c.sounds, c.among, Played(c.play));
        ASSERT_GE(first, 0) << c.what;
        // 2 * cycle + 1 plays wrap the cycle twice.
        for (int i = 1; i <= 2 * c.cycle + 1; i++) {
            KAudioSource *sound = Played(c.play);
            ASSERT_NE(sound, nullptr) << c.what;
            // Ball on bat cycles through 8 of the 9 bat sounds: with first 6, hit 3 expects index
            // (6 + 3) % 8 = 1, so index 8 is never reached, while ball on ball uses all 9.
            EXPECT_EQ(IndexIn(c.sounds, c.among, sound), (first + i) % c.cycle) << c.what << " hit " << i;
            EXPECT_EQ(sound->volume, 70) << c.what;
        }
    }
    gSampleVolume = 80;
}

TEST_F(SoundTest, FixedEffectsAlwaysPlayTheirSound) {
    struct Case { const char *what; void (*play)(); const char *file; } cases[] = {
        {"bounce on heads", Sound_PlayBallOnBatSimple, "ballbat2.ogg"},
        {"a bonus", Sound_PlayABonus, "fruit_3.ogg"},
        {"bigger", Sound_PlayBigger, "larger.ogg"},
        {"smaller", Sound_PlaySmaller, "lower.ogg"},
        {"extra life", Sound_PlayExtra, "extralife.ogg"},
        {"marching wall", SoundPlay_SpaceInvaders, "spaceinv.ogg"},
        {"gun", Sound_PlayFire, "shoot.ogg"},
    };
    for (const Case &c : cases) {
        // Three plays in a row show that a fixed effect never rotates.
        for (int i = 0; i < 3; i++) {
            KAudioSource *sound = Played(c.play);
            ASSERT_NE(sound, nullptr) << c.what;
            EXPECT_TRUE(EndsWith(sound->name, std::string("data/audio/") + c.file)) << c.what;
            EXPECT_EQ(sound->volume, gSampleVolume) << c.what;
        }
    }
    Sound_PlayFire();
    Sound_PlayFire();   // the gun cuts its previous shot
    EXPECT_TRUE(Snd_Fire->playing);
}

TEST_F(SoundTest, AnEmptySlotPlaysNothingAndKeepsItsTurn) {
    // The variant due after the one just played: if index 0 played, next is 1.
    int next = (IndexIn(Snd_Wall, 2, Played(Sound_PlayWall)) + 1) % 2;
    KAudioSource *kept = Snd_Wall[next];
    Snd_Wall[next] = nullptr;
    // With the due slot empty nothing plays, and after it is put back that same slot plays, so the
    // empty turns did not move the rotation on.
    EXPECT_EQ(Played(Sound_PlayWall), nullptr);
    EXPECT_EQ(Played(Sound_PlayWall), nullptr);
    Snd_Wall[next] = kept;
    EXPECT_EQ(Played(Sound_PlayWall), kept);
}

TEST_F(SoundTest, MonkeyAndMagnetHumPlayAtHalfTheEffectVolume) {
    Sound_SetGlobalVolumes(80, 80);
    for (int i = 0; i < 6; i++) {
        KAudioSource *monkey = Played(Sound_playMonkey);
        ASSERT_GE(IndexIn(Snd_monkeyvoice, 3, monkey), 0);
        // Half of 80.
        EXPECT_EQ(monkey->volume, 40);
    }
    // Each row expects half of the smaller of the effect volume and the field, rounded down: 80
    // and 30 give 15, 50 and 7 give 3.
    struct Case { short effects; short field; int hum; } cases[] = {
        {80, 100, 40}, {80, 30, 15}, {80, 0, 0}, {50, 100, 25}, {50, 7, 3}, {0, 100, 0},
    };
    for (const Case &c : cases) {
        Sound_SetGlobalVolumes(80, c.effects);
        Sound_InField(c.field);
        EXPECT_EQ(Snd_BallInMagnet->volume, c.hum) << c.effects << " " << c.field;
        EXPECT_TRUE(Snd_BallInMagnet->playing);
    }
    Sound_SetGlobalVolumes(80, 80);
    Sound_InField(0);
}

TEST_F(SoundTest, GlobalVolumesSetMusicStepAndEffectVolume) {
    // Set to 4 beforehand to show Sound_SetGlobalVolumes leaves vol_sample alone.
    vol_sample = 4;
    Sound_SetGlobalVolumes(75, 50);
    // The music step is the music volume divided by 10, rounded down: 75 gives 7.
    EXPECT_EQ(vol_music, 7);
    EXPECT_EQ(gSampleVolume, 50);
    EXPECT_EQ(vol_sample, 4);
    // A negative effect volume leaves each effect at the volume it last had.
    Sound_PlayBigger();
    // Played calls Sound_PlayBigger once more after the -1, and the effect keeps the 50 it had.
    Sound_SetGlobalVolumes(80, -1);
    EXPECT_EQ(Played(Sound_PlayBigger)->volume, 50);
    Sound_SetGlobalVolumes(80, 80);
}

TEST_F(SoundTest, VolumePreferencesFile) {
    const std::string prefs = gameDir->file("prefvol.raw");
    // The file holds two big-endian 32-bit numbers, effect step then music step; missing or under
    // 8 bytes gives 5 and 8, out-of-range values come back as 9 and 0, and bytes past the eighth
    // are ignored.
    struct Case { const char *what; bool exists; Bytes bytes; int sample, music; } cases[] = {
        {"missing", false, {}, 5, 8},
        {"3 then 6", true, {0, 0, 0, 3, 0, 0, 0, 6}, 3, 6},
        {"short", true, {0, 0, 0, 3, 0}, 5, 8},
        {"out of range", true, {0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFC}, 9, 0},
        {"longer than 8 bytes", true, {0, 0, 0, 1, 0, 0, 0, 2, 9, 9}, 1, 2},
    };
    for (const Case &c : cases) {
        std::remove(prefs.c_str());
        if (c.exists)
            writeFileBytes(prefs, c.bytes);
        LoadDefaultVolumes();
        EXPECT_EQ(vol_sample, c.sample) << c.what;
        EXPECT_EQ(vol_music, c.music) << c.what;
        // The effect volume follows the loaded step times ten.
        EXPECT_EQ(gSampleVolume, c.sample * 10) << c.what;
    }
    vol_sample = 4;
    vol_music = 2;
    SaveDefaultVolumes();
    // The save writes the same 8-byte layout the load reads.
    EXPECT_EQ(readFileBytes(prefs), (Bytes{0, 0, 0, 4, 0, 0, 0, 2}));
    vol_sample = vol_music = 0;
    LoadDefaultVolumes();
    EXPECT_EQ(vol_sample, 4);
    EXPECT_EQ(vol_music, 2);

    // No folder that can be written, beside the game or the player's own: the save is
    // skipped and the game goes on.
    {
        testsupport::NowhereToWrite nowhere(gameDir->path(), gameDir->path());
        SaveDefaultVolumes();
        LoadDefaultVolumes();
        // The load falls back to the default step 8, not the 2 saved above.
        EXPECT_EQ(vol_music, 8);
    }
    Sound_SetGlobalVolumes(80, 80);
}

// The music alone, at full volume, compared with the file's own decode.
::testing::AssertionResult HearsMusicFrom(size_t refFrame, int frames) {
    std::vector<int16_t> out = Pull(frames);
    for (int i = 0; i < frames; i++) {
        // Left channel of both the mix and the reference, allowed to differ by 1.
        int want = musicRef[(refFrame + i) * 2];
        if (std::abs(out[2 * i] - want) > 1)
            return ::testing::AssertionFailure() << "frame " << i << ": " << out[2 * i] << " != " << want;
    }
    return ::testing::AssertionSuccess();
}

TEST_F(SoundTest, MusicPlaysLoopsAndRestarts) {
    StopEffects();
    Sound_SetGlobalVolumes(100, 80);   // music step 10: volume 100
    PlayMusic(KMiscTools::makeFilePath("data\\audio\\monkey2.ogg"));
    ASSERT_NE(module, nullptr);
    EXPECT_TRUE(module->playing);
    EXPECT_EQ(module->volume, 100);
    EXPECT_TRUE(HearsMusicFrom(0, 5000));

    KAudioSource *playing = module;
    PlayMusic(nullptr);                // nothing new: the music goes on
    EXPECT_EQ(module, playing);
    // Starting at reference frame 5000, where the first check stopped, shows the music was not
    // restarted.
    EXPECT_TRUE(HearsMusicFrom(5000, 3000));

    PlayMusic(KMiscTools::makeFilePath("data\\audio\\monkey2.ogg"));   // the same file starts again
    EXPECT_TRUE(HearsMusicFrom(0, 3000));

    Sound_SetGlobalVolumes(50, 80);    // acts on the music at once
    EXPECT_EQ(module->volume, 50);
    EXPECT_EQ(vol_music, 5);
    std::vector<int16_t> out = Pull(100);
    // Output frame 50 after the restart at 3000 is reference frame 3050, scaled by 127/255 at
    // volume 50.
    EXPECT_NEAR(out[2 * 50], musicRef[(3000 + 50) * 2] * 127 / 255, 2);

    PlayMusic(KMiscTools::makeFilePath("data\\audio\\nothing-here.ogg"));   // a missing file: silence
    ASSERT_NE(module, nullptr);
    // The object is kept but does not play.
    EXPECT_FALSE(module->playing);
    EXPECT_TRUE(IsSilent(Pull(3000)));

    FreeMusic();
    EXPECT_EQ(module, nullptr);
    // module is already null here, and a second FreeMusic still runs.
    FreeMusic();
    Sound_SetGlobalVolumes(80, 80);
}

TEST_F(SoundTest, NoNewMusicOnceTheGameIsClosing) {
    PlayMusic(KMiscTools::makeFilePath("data\\audio\\monkey2.ogg"));
    ASSERT_NE(module, nullptr);
    // The quit request is seen only once processEvents runs.
    Headless::requestQuit();
    KWindow::processEvents();
    ASSERT_TRUE(KWindow::isQuit());
    PlayMusic(KMiscTools::makeFilePath("data\\audio\\monkey2.ogg"));
    // Once the game is closing, PlayMusic leaves no music object at all, not even the one that was
    // playing.
    EXPECT_EQ(module, nullptr);
    Headless::reset();
    // The base folder is set again after the reset, as in SetUpTestSuite.
    KMiscTools::setBaseFolder(gameDir->path().c_str());
}

} // namespace
