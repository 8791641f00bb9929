// The effects decoded ahead of time: the worker's samples are the very samples the engine
// decodes itself, taken in any order while it works; a file it cannot decode, one it was
// never given and one a stop left undone are the engine's to decode; without threads, the
// frames do the worker's job. Part of the stress
// test, so the ThreadSanitizer build runs it too.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "audio/EffectFiles.h"
#include "audio/KAudioLoad.h"
#include "audio/KAudioSource.h"
#include "audio/SamplePrefetch.h"
#include "audio/Sound.h"
#include "engine/KMiscTools.h"
#include "engine/KWindow.h"
#include "engine/platform/Headless.h"
#include "tests/audio/AudioFixtures.h"

using namespace audiotest;

namespace {

// Sounds of different shapes, a file that is not Ogg Vorbis and one that is not there.
std::vector<std::string> MakeFiles(const TempFolder &dir) {
    std::vector<std::string> paths;
    for (int i = 0; i < 6; i++) {
        paths.push_back(dir.file("effect" + std::to_string(i) + ".ogg"));
        const int channels = 1 + i % 2;
        EncodeOgg(paths.back(), channels, 22050, Tone(channels, 22050, 2000 + 1500 * i, 300 + 90 * i, 0.3));
    }
    paths.push_back(dir.file("broken.ogg"));
    writeFileBytes(paths.back(), Bytes(300, 0x4F));
    paths.push_back(dir.file("missing.ogg"));
    return paths;
}

TEST(SamplePrefetch, TakesTheSamplesTheEngineWouldDecodeInAnyOrder) {
    TempFolder dir;
    std::vector<std::string> paths = MakeFiles(dir);
    SamplePrefetch_Start(paths);
    std::reverse(paths.begin(), paths.end());   // the last ones first, while the worker is busy
    for (const std::string &path : paths) {
        SCOPED_TRACE(path);
        DecodedOgg ahead, direct;
        const bool decodable = AudioLoad_DecodeOgg(path.c_str(), &direct);
        EXPECT_EQ(SamplePrefetch_Take(path.c_str(), &ahead), decodable);
        if (!decodable)
            continue;
        EXPECT_EQ(ahead.channels, direct.channels);
        EXPECT_EQ(ahead.rate, direct.rate);
        EXPECT_EQ(ahead.pcm, direct.pcm);
        EXPECT_FALSE(SamplePrefetch_Take(path.c_str(), &ahead)) << "taken once only";
    }
    DecodedOgg none;
    EXPECT_FALSE(SamplePrefetch_Take(dir.file("never-given.ogg").c_str(), &none));
    SamplePrefetch_Stop();
}

TEST(SamplePrefetch, AStopLeavesTheRestToTheEngine) {
    TempFolder dir;
    const std::vector<std::string> paths = MakeFiles(dir);
    SamplePrefetch_Start(paths);
    SamplePrefetch_Stop();
    for (const std::string &path : paths) {
        DecodedOgg samples;
        EXPECT_FALSE(SamplePrefetch_Take(path.c_str(), &samples)) << path;
    }
}

// Without threads (a browser) the files wait in a queue for the game's thread: what was
// decoded is taken from it, what was not yet is the engine's to decode.
TEST(SamplePrefetch, WithoutAWorkerTheQueueIsDecodedOneFileAtATime) {
    TempFolder dir;
    const std::vector<std::string> paths = MakeFiles(dir);
    SamplePrefetch_Queue(paths);
    DecodedOgg ahead, direct;
    EXPECT_FALSE(SamplePrefetch_Take(paths[3].c_str(), &ahead)) << "not decoded yet";
    EXPECT_TRUE(SamplePrefetch_DecodeNext());   // effect0
    EXPECT_TRUE(SamplePrefetch_DecodeNext());   // effect1
    ASSERT_TRUE(SamplePrefetch_Take(paths[1].c_str(), &ahead));
    ASSERT_TRUE(AudioLoad_DecodeOgg(paths[1].c_str(), &direct));
    EXPECT_EQ(ahead.pcm, direct.pcm);
    EXPECT_FALSE(SamplePrefetch_Take(paths[2].c_str(), &ahead)) << "the third is still queued";
    int calls = 1;
    while (SamplePrefetch_DecodeNext())
        calls++;
    EXPECT_EQ(calls, 4) << "effect3 was taken: effect4, effect5, broken and missing are left";
    EXPECT_TRUE(SamplePrefetch_Take(paths[5].c_str(), &ahead));
    EXPECT_FALSE(SamplePrefetch_Take(paths.back().c_str(), &ahead)) << "missing: the engine meets it";
    SamplePrefetch_Stop();
}

// Every effect slot, loaded with and without the worker, and without threads after a few
// frames decoded some of the effects, holds the same sound.
TEST(SamplePrefetch, TheEngineLoadsTheSameEffectsEitherWay) {
    TempFolder dir;
    const std::string audio = dir.path() + "/data/audio";
    std::filesystem::create_directories(audio);
    for (int i = 0; i < kEffectFileCount; i++) {
        const std::string name = audio + "/" + kEffectFiles[i].name;
        if (EffectIsWave(kEffectFiles[i].name))
            writeFileBytes(name, Wav8(1, 11025, Bytes(1500 + 10 * i, 0x90)));
        else
            EncodeOgg(name, 1 + i % 2, 22050, Tone(1 + i % 2, 22050, 1000 + 37 * i, 200 + 11 * i, 0.3));
    }
    KMiscTools::setBaseFolder(dir.path().c_str());
    enum Way { NOW, WORKER, BETWEEN_FRAMES };
    auto load = [](Way way) {
        Headless::reset();
        Headless::setThreads(way != BETWEEN_FRAMES);
        if (way != NOW)
            Sound_PrefetchSamples();
        for (int frame = 0; way == BETWEEN_FRAMES && frame < 5; frame++)
            KWindow::flipBackBuffer(false);
        Sound_InitEngine();
        std::vector<Bytes> sounds;
        for (KAudioSource *s : {Snd_BatSound[0], Snd_Wall[1], Snd_BallInMagnet, Snd_monkeyvoice[2], Snd_Fire})
            sounds.push_back(s && s->buffers[0] ? Bytes(s->buffers[0], s->buffers[0] + s->length) : Bytes());
        Sound_FreeEngine();
        return sounds;
    };
    const std::vector<Bytes> decodedNow = load(NOW), decodedAhead = load(WORKER),
                             decodedBetween = load(BETWEEN_FRAMES);
    Headless::reset();
    ASSERT_EQ(decodedNow.size(), decodedAhead.size());
    ASSERT_EQ(decodedNow.size(), decodedBetween.size());
    for (size_t i = 0; i < decodedNow.size(); i++) {
        EXPECT_FALSE(decodedNow[i].empty()) << i;
        EXPECT_EQ(decodedNow[i], decodedAhead[i]) << i;
        EXPECT_EQ(decodedNow[i], decodedBetween[i]) << i;
    }
}

} // namespace
