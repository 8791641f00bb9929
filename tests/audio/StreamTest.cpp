// Music streams: the memory file the decoder reads, the double buffer heard without
// gaps, short looping streams, volume and stop while playing, and bad files.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "audio/KAudioSource.h"
#include "tests/audio/AudioFixtures.h"

using namespace audiotest;

namespace {

// Frame i of out matches frame i of a reference decode (within the level's rounding).
::testing::AssertionResult Matches(const std::vector<int16_t> &out, size_t outFrame,
                                   const std::vector<int16_t> &ref, size_t refFrame, int channels,
                                   size_t frames) {
    // Each test encodes a tone or noise into an Ogg file in its own TempFolder, decodes it
    // directly as a reference, then loads it into a KAudioSource stream and reads the mixed output
    // through Pull, which gives interleaved stereo frames. Matches compares a frame range with the
    // reference, feeding a mono reference to both sides. The looping cases show the stream is
    // filled in 1024-frame buffers: a stream that ends inside one leaves the rest of that buffer
    // silent, and the loop starts again at the next buffer.
    for (size_t i = 0; i < frames; i++) {
        for (int side = 0; side < 2; side++) {
            // A mono reference has one sample per frame, checked on both sides: channels 1,
            // refFrame 0, i 3 reads ref[3] for left and right alike.
            int want = ref[(refFrame + i) * channels + (channels == 2 ? side : 0)];
            int got = out[(outFrame + i) * 2 + side];
            // One step either way allows for rounding in the volume scaling.
            if (got < want - 1 || got > want + 1)
                return ::testing::AssertionFailure()
                       << "frame " << outFrame + i << " side " << side << ": " << got << " != " << want;
        }
    }
    return ::testing::AssertionSuccess();
}

class StreamTest : public ::testing::Test {
protected:
    // A fresh folder for each test, since gtest builds a new fixture object per test.
    TempFolder dir;

    std::vector<int16_t> MakeStream(const std::string &name, int channels, int frames) {
        EXPECT_TRUE(EncodeOgg(dir.file(name), channels, 44100, Tone(channels, 44100, frames, 330, 0.6)));
        // The reference comes from decoding the encoded file, so comparisons do not depend on how
        // closely the encoding keeps the tone.
        return DecodeOggFile(dir.file(name));
    }
};

TEST_F(StreamTest, MemoryFileReadsSeeksAndTells) {
    Bytes bytes(1000);
    // Byte i holds i mod 256, so a read's first byte shows where it started: 995 gives 227.
    for (size_t i = 0; i < bytes.size(); i++)
        bytes[i] = (uint8_t)i;
    writeFileBytes(dir.file("blob"), bytes);
    KAudioSource s;
    ASSERT_EQ(s.readWholeFile(dir.file("blob").c_str()), 1000);
    // Whence 0, 1 and 2 act as SEEK_SET, SEEK_CUR and SEEK_END; seeking to the end returns 0 and
    // puts the position at the size.
    EXPECT_EQ(KAudioSource::memSeek(&s, 0, 2), 0);
    EXPECT_EQ(KAudioSource::memTell(&s), 1000);
    uint8_t buf[64];
    EXPECT_EQ(KAudioSource::memRead(buf, 1, 10, &s), 0u);
    KAudioSource::memSeek(&s, 995, 0);
    // A read is cut at the end of the file: 64 asked from 995 gives 5.
    EXPECT_EQ(KAudioSource::memRead(buf, 1, 64, &s), 5u);
    EXPECT_EQ(buf[0], 995 % 256);
    EXPECT_EQ(KAudioSource::memTell(&s), 1000);
    KAudioSource::memSeek(&s, -20, 1);
    EXPECT_EQ(KAudioSource::memTell(&s), 980);
    // Seeks are clamped to the file: before the start gives 0, past the end gives 1000.
    KAudioSource::memSeek(&s, -5000, 1);
    EXPECT_EQ(KAudioSource::memTell(&s), 0);
    KAudioSource::memSeek(&s, 5000, 0);
    EXPECT_EQ(KAudioSource::memTell(&s), 1000);
    KAudioSource::memSeek(&s, 10, 0);
    EXPECT_EQ(KAudioSource::memSeek(&s, 3, 7), 0);   // unknown whence: no move
    EXPECT_EQ(KAudioSource::memTell(&s), 10);
    // A null source fails with -1 for seek and tell, and reads nothing.
    EXPECT_EQ(KAudioSource::memSeek(nullptr, 0, 0), -1);
    EXPECT_EQ(KAudioSource::memTell(nullptr), -1);
    EXPECT_EQ(KAudioSource::memRead(buf, 1, 4, nullptr), 0u);
    EXPECT_EQ(KAudioSource::memClose(&s), -1);
}

TEST_F(StreamTest, WholeStreamIsHeardInOrderThenItEnds) {
    for (int channels : {2, 1}) {
        std::vector<int16_t> ref = MakeStream("whole.ogg", channels, 9000);
        size_t frames = ref.size() / channels;
        KAudioSource music;
        ASSERT_EQ(music.loadStream(dir.file("whole.ogg").c_str()), 1);
        EXPECT_EQ(music.kind, AUDIO_STREAM);
        EXPECT_EQ(music.format->formatTag, 1);
        EXPECT_EQ(music.format->extraSize, 20);
        // Two bytes per sample times the channel count.
        EXPECT_EQ(music.format->blockAlign, 2 * channels);
        EXPECT_FALSE(music.playing);
        music.setVolume(100);
        music.playStream(false);
        EXPECT_TRUE(music.playing);
        // 3000 extra frames past the end, so the stream must fall silent and end.
        std::vector<int16_t> out = Pull((int)frames + 3000);
        EXPECT_TRUE(Matches(out, 0, ref, 0, channels, frames)) << channels << " channels";
        EXPECT_TRUE(IsSilent(out, frames)) << channels << " channels";
        EXPECT_FALSE(music.playing);
        EXPECT_TRUE(music.ended);
    }
}

TEST_F(StreamTest, StreamShorterThanOneBufferLoopsWithASilentTail) {
    std::vector<int16_t> ref = MakeStream("short.ogg", 2, 500);
    size_t frames = ref.size() / 2;
    // Shorter than one 1024-frame buffer, so the whole stream fits in the first.
    ASSERT_LT(frames, 1024u);
    KAudioSource music;
    ASSERT_EQ(music.loadStream(dir.file("short.ogg").c_str()), 1);
    music.setVolume(100);
    music.playStream(true);
    std::vector<int16_t> out = Pull(1024 * 5);
    // Each buffer starts the stream again: with about 500 frames, frames 500 to 1023 are silent
    // and 1024 starts over.
    for (size_t start = 0; start < 1024 * 5; start += 1024) {
        EXPECT_TRUE(Matches(out, start, ref, 0, 2, frames)) << start;
        EXPECT_TRUE(IsSilent(out, start + frames, start + 1024)) << start;
    }
    EXPECT_TRUE(music.playing);
}

TEST_F(StreamTest, LongLoopStartsAgainFromItsBeginning) {
    std::vector<int16_t> ref = MakeStream("loop.ogg", 2, 3000);
    size_t frames = ref.size() / 2;
    KAudioSource music;
    ASSERT_EQ(music.loadStream(dir.file("loop.ogg").c_str()), 1);
    music.setVolume(100);
    music.playStream(true);
    std::vector<int16_t> out = Pull(12000);
    // The end falls in the third buffer: its rest is silent, the fourth starts over.
    EXPECT_TRUE(Matches(out, 0, ref, 0, 2, frames));
    // 3000 frames end inside the third buffer (2048 to 3071), so silence runs up to 3072 where the
    // fourth buffer starts over.
    EXPECT_TRUE(IsSilent(out, frames, 3072));
    EXPECT_TRUE(Matches(out, 3072, ref, 0, 2, frames));
}

TEST_F(StreamTest, VolumeActsAtOnceAndStopSilences) {
    std::vector<int16_t> ref = MakeStream("vol.ogg", 2, 44100);
    KAudioSource music;
    ASSERT_EQ(music.loadStream(dir.file("vol.ogg").c_str()), 1);
    music.setVolume(100);
    music.playStream(true);
    // 777 frames is not a buffer edge, so the change must take effect in the middle of a buffer.
    Pull(777);
    music.setVolume(50);
    std::vector<int16_t> out = Pull(200);
    for (size_t i = 0; i < 200; i += 13) {
        // Volume 50 scales by 127/255: a reference of 1000 gives 498.
        int want = ref[(777 + i) * 2] * 127 / 255;
        EXPECT_NEAR(out[2 * i], want, 2) << i;
    }
    music.stopStream();
    EXPECT_FALSE(music.playing);
    EXPECT_TRUE(music.ended);
    EXPECT_TRUE(IsSilent(Pull(3000)));
    music.fillStreamBuffer(0);   // a stray fill after the stop does nothing
    EXPECT_TRUE(IsSilent(Pull(3000)));

    music.setVolume(100);
    music.playStream(true);      // and a new play starts from the top
    EXPECT_TRUE(Matches(Pull(2500), 0, ref, 0, 2, 2500));
}

TEST_F(StreamTest, OneObjectReloadsAsEitherKindWhilePlaying) {
    std::vector<int16_t> ref = MakeStream("a.ogg", 2, 20000);
    writeFileBytes(dir.file("b.wav"), Wav16(1, 44100, std::vector<int16_t>(3000, 1234)));
    KAudioSource sound;
    for (int round = 0; round < 2; round++) {
        ASSERT_EQ(sound.loadStream(dir.file("a.ogg").c_str()), 1);
        sound.setVolume(100);
        sound.playStream(true);
        EXPECT_TRUE(Matches(Pull(3000), 0, ref, 0, 2, 3000));
        // Reloading as a sample stops the running stream, which the silent pull right after shows.
        ASSERT_EQ(sound.loadSample(dir.file("b.wav").c_str(), 100, true, 2), 1);   // while the music plays
        EXPECT_TRUE(IsSilent(Pull(100)));
        sound.playSample();
        EXPECT_NEAR(Pull(10)[0], 1234, 1);
        // A failed load returns 0 and leaves silence; the second round shows the same object can
        // then load a stream again.
        EXPECT_EQ(sound.loadSample(dir.file("none.wav").c_str(), 100, true, 1), 0);
        EXPECT_TRUE(IsSilent(Pull(100)));
    }
}

TEST_F(StreamTest, BadStreamsStaySilent) {
    ASSERT_TRUE(EncodeOgg(dir.file("good.ogg"), 2, 44100, Noise(2, 80000, 0.3)));
    Bytes good = readFileBytes(dir.file("good.ogg"));
    Bytes garbage(3000, 0x4F);
    struct Case { const char *what; Bytes bytes; bool loads; } cases[] = {
        {"empty", {}, false},
        {"garbage", garbage, false},
        {"a WAV file", Wav16(1, 44100, {1, 2, 3}), false},
        {"first page only", Bytes(good.begin(), good.begin() + 58), false},
        {"cut short", Bytes(good.begin(), good.begin() + good.size() * 3 / 4), true},
    };
    for (const Case &c : cases) {
        writeFileBytes(dir.file("bad.ogg"), c.bytes);
        auto music = std::make_unique<KAudioSource>();
        EXPECT_EQ(music->loadStream(dir.file("bad.ogg").c_str()), c.loads ? 1 : 0) << c.what;
        // Called even when the load failed, to show it does not start playing then.
        music->playStream(true);
        EXPECT_EQ(music->playing, c.loads) << c.what;
        std::vector<int16_t> out = Pull(30000);
        if (!c.loads) {
            EXPECT_TRUE(IsSilent(out)) << c.what;
        }
    }
    KAudioSource missing;
    EXPECT_EQ(missing.loadStream(dir.file("none.ogg").c_str()), 0);
    // On a source that never loaded, play and stop leave it not playing.
    missing.playStream(true);
    missing.stopStream();
    EXPECT_FALSE(missing.playing);
}

} // namespace
