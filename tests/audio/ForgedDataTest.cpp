// The generated data folder's sounds, when the build has made them: every effect loads
// through the sample loader and is heard, and every other Ogg file plays as music.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "audio/EffectFiles.h"
#include "audio/KAudioSource.h"
#include "tests/audio/AudioFixtures.h"

using namespace audiotest;

namespace {

TEST(ForgedSounds, EveryEffectLoadsAndIsHeardAndEveryTunePlays) {
    namespace fs = std::filesystem;
    const std::string audio = std::string(ZUMBO_TEST_GAME_DIR) + "/data/audio";
    ASSERT_TRUE(fs::is_directory(audio)) << "no generated data in " << audio << " (build the data target)";
    std::set<std::string> effects;
    for (const SoundEffectFile &effect : kEffectFiles) {
        const char *name = effect.name;
        effects.insert(name);
        KAudioSource sound;
        ASSERT_EQ(sound.loadSample((audio + "/" + name).c_str(), 100, false, 1), 1) << name;
        sound.playSample();
        EXPECT_FALSE(IsSilent(Pull(44100))) << name;
    }
    int tunes = 0;
    for (const auto &entry : fs::directory_iterator(audio)) {
        std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".ogg" || effects.count(name))
            continue;
        KAudioSource music;
        ASSERT_EQ(music.loadStream(entry.path().c_str()), 1) << name;
        music.playStream(true);
        EXPECT_FALSE(IsSilent(Pull(3 * 44100))) << name;
        tunes++;
    }
    EXPECT_GT(tunes, 0);
}

} // namespace
