// The mixer's cost: one second of output with 35 voices playing and a music stream
// decoding, as in the busiest moments of a game; and the parts of that cost.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/KAudioSource.h"
#include "tests/audio/AudioFixtures.h"

using namespace audiotest;

namespace {

// RenderOneSecond pulls 44 pieces of 1024 frames, which is 45056 frames: slightly more than the
// 44100 of one second.
const int ONE_SECOND = 44100;
const int DEVICE_CHUNK = 1024;

// The folder is declared first, so it is destroyed last, after the sources that were loaded from
// it.
struct Scene {
    TempFolder dir;
    std::vector<std::unique_ptr<KAudioSource>> voices;
    std::unique_ptr<KAudioSource> music;

    // Voices rotate through three kinds: 22050 Hz mono Ogg, 44100 Hz stereo Ogg and 8-bit WAV.
    // With 35 voices that gives 12, 12 and 11. The music is three seconds of noise, played as a
    // stream.
    Scene(int voiceCount, bool withMusic, int volume) {
        EncodeOgg(dir.file("mono22.ogg"), 1, 22050, Tone(1, 22050, 22050, 500, 0.2));
        EncodeOgg(dir.file("stereo44.ogg"), 2, 44100, Tone(2, 44100, 44100, 300, 0.2));
        // One second of a constant 8-bit byte value.
        writeFileBytes(dir.file("eight.wav"), Wav8(1, 11025, Bytes(11025, 0x90)));
        EncodeOgg(dir.file("music.ogg"), 2, 44100, Noise(2, 44100 * 3, 0.2));
        const std::string kinds[] = {dir.file("mono22.ogg"), dir.file("stereo44.ogg"), dir.file("eight.wav")};
        for (int i = 0; i < voiceCount; i++) {
            auto v = std::make_unique<KAudioSource>();
            // Looping keeps every voice sounding through all benchmark iterations.
            v->loadSample(kinds[i % 3].c_str(), volume, true, 1);
            v->playSample();
            voices.push_back(std::move(v));
        }
        if (withMusic) {
            music = std::make_unique<KAudioSource>();
            music->loadStream(dir.file("music.ogg").c_str());
            music->playStream(true);
            music->setVolume(80);
        }
    }
};

void RenderOneSecond() {
    for (int done = 0; done < ONE_SECOND; done += DEVICE_CHUNK) {
        std::vector<int16_t> out = Pull(DEVICE_CHUNK);
        // Keeps the compiler from dropping the pull as unused work.
        benchmark::DoNotOptimize(out.data());
    }
}

void BM_OneSecond35VoicesAndMusic(benchmark::State &state) {
    Scene scene(35, true, 80);
    for (auto _ : state)
        RenderOneSecond();
    state.counters["voices"] = 35;
}
BENCHMARK(BM_OneSecond35VoicesAndMusic)->Unit(benchmark::kMillisecond);

void BM_OneSecondMusicOnly(benchmark::State &state) {
    Scene scene(0, true, 80);
    for (auto _ : state)
        RenderOneSecond();
}
BENCHMARK(BM_OneSecondMusicOnly)->Unit(benchmark::kMillisecond);

void BM_OneSecondVoices(benchmark::State &state) {
    Scene scene((int)state.range(0), false, (int)state.range(1));
    for (auto _ : state)
        RenderOneSecond();
}
// Compares 35 voices at volume 80 with 35 silent voices and with a single voice, separating the
// cost of voices from the cost of their levels.
BENCHMARK(BM_OneSecondVoices)->Args({35, 80})->Args({35, 0})->Args({1, 80})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
