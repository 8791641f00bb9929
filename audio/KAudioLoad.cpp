// Filling a KAudioSource from a file: sound buffers, whole-file reads, the two-search
// WAV parser, and samples decoded whole from WAV or Ogg Vorbis.
#include "audio/KAudioLoad.h"

#include "audio/KAudioSource.h"
#include "audio/SamplePrefetch.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>


// The decoding chunk size: AudioLoad_DecodeOgg asks ov_read for at most this many bytes per call,
// and fewer when the size cap leaves less room.
const int K_OGG_READ = 4096;
// The fixed part of a "fmt " record after its 8-byte tag and size: 2 + 2 + 4 + 4 + 2 + 2 bytes, 16
// in all.
const int K_WAV_FMT_BYTES = 16;                  // formatTag .. bitsPerSample
const uint16_t K_OGG_EXTRA_SIZE = 20;

// Frees whatever handle sits in slot index, then allocates n PCM bytes plus MIX_HEADER_BYTES,
// zeroed. The mixer writes its header at the front, and the caller gets the address just past it
// to copy PCM into. length is set to n before anything can fail. Mixer_Play is later given
// soundHandles[index], the start of the block, not the returned pointer.
uint8_t *KAudioSource::makeSoundHandle(short channelCount, uint32_t rate, short bits, uint32_t n, int index) {
    length = n;
    disposeHandle(index);
    soundHandles[index] = static_cast<uint8_t *>(calloc((size_t)n + MIX_HEADER_BYTES, 1));
    if (!soundHandles[index])
        return nullptr;
    long headerLength = 0;
    // Mixer_SetupHeader refuses more than two channels, bits other than 8 or 16, and a rate of 0
    // or above MIX_MAX_RATE, so a sound in such a format fails to load here.
    if (Mixer_SetupHeader(soundHandles[index], channelCount, rate, bits, n, &headerLength)) {
        setError("can't create sound header ( makeSoundHandle ) ");
        return nullptr;
    }
    return soundHandles[index] + headerLength;
}

// Reads the file into a freshly malloc'ed fileData and sets memSize to the bytes read, with memPos
// at 0. Returns the byte count. It returns 0 when the file cannot be opened, and the old copy is
// then kept. It returns -1 when the file is empty, too large or unreadable, and the old copy is
// then already freed.
long KAudioSource::readWholeFile(const char *path) {
    FILE *f = path ? fopen(path, "rb") : nullptr;
    if (!f)
        return 0;
    long size = -1;
    if (fseek(f, 0, SEEK_END) == 0)
        size = ftell(f);
    fseek(f, 0, SEEK_SET);
    free(fileData);
    fileData = nullptr;
    memPos = memSize = 0;
    // ftell gives -1 on failure; the upper bound keeps the size a positive 32-bit value for
    // memSize and the long return.
    if (size <= 0 || size > 0x7FFFFFFF) {
        fclose(f);
        return -1;
    }
    fileData = static_cast<uint8_t *>(malloc(size));
    size_t got = fileData ? fread(fileData, 1, size, f) : 0;
    fclose(f);
    // A short read is kept: memSize becomes what actually arrived, not the size ftell reported.
    if (got == 0) {
        free(fileData);
        fileData = nullptr;
        return -1;
    }
    memSize = (uint32_t)got;
    return (long)got;
}

// WAV fields are little-endian; assembling them byte by byte makes the result independent of the
// host's byte order.
static uint16_t Le16(const uint8_t *p) { return (uint16_t)(p[0] | p[1] << 8); }
static uint32_t Le32(const uint8_t *p) { return p[0] | p[1] << 8 | p[2] << 16 | (uint32_t)p[3] << 24; }

// The first offset from 0 to size - 6 where tag stands, or -1.
static long FindTag(const uint8_t *bytes, long size, const char *tag) {
    for (long i = 0; i <= size - 6; i++)
        if (memcmp(bytes + i, tag, 4) == 0)
            return i;
    return -1;
}

// Takes the first "fmt " and the first "data" tag wherever each stands, without following chunk
// sizes. It fills streamFormat from the former and points buffers[0] at the PCM after the latter.
// The PCM is byte-swapped in place, so bytes is changed. Returns the PCM byte count, or 0 on
// failure.
uint32_t KAudioSource::parseWave(uint8_t *bytes, long size) {
    format = nullptr;
    buffers[0] = nullptr;
    length = 0;
    if (!bytes || size <= 0)
        return 0;
    long data = FindTag(bytes, size, "data");
    long fmt = FindTag(bytes, size, "fmt ");
    // The 16-byte fmt record must lie wholly inside the file; the data length may overrun and is
    // cut below.
    if (data < 0 || fmt < 0 || fmt + 8 + K_WAV_FMT_BYTES > size)
        return 0;
    // A length that runs past the end of the file is cut to the file.
    long start = data + 8;
    // Example: size 1000 and data at 36 give start 44 and available 956, so a declared 5000
    // becomes n = 956.
    uint32_t declared = start <= size ? Le32(bytes + data + 4) : 0;
    uint32_t available = start <= size ? (uint32_t)(size - start) : 0;
    uint32_t n = declared < available ? declared : available;

    const uint8_t *f = bytes + fmt + 8;
    streamFormat.formatTag = Le16(f);
    streamFormat.channels = Le16(f + 2);
    streamFormat.samplesPerSec = Le32(f + 4);
    streamFormat.avgBytesPerSec = Le32(f + 8);
    streamFormat.blockAlign = Le16(f + 12);
    streamFormat.bitsPerSample = Le16(f + 14);
    // extraSize is read only when the two bytes after the 16-byte record lie inside the file;
    // otherwise it is 0.
    streamFormat.extraSize = fmt + 8 + K_WAV_FMT_BYTES + 2 <= size ? Le16(f + 16) : 0;
    format = &streamFormat;

    buffers[0] = bytes + start;
    length = n;
    // Any width but 8 bits is treated as 16-bit and swapped pair by pair into the big-endian order
    // the mixer reads: 0x34 0x12 becomes 0x12 0x34. An odd last byte stays where it is.
    if (streamFormat.bitsPerSample != 8) {
        for (uint32_t i = 0; i + 1 < n; i += 2) {   // little-endian 16-bit to big-endian
            uint8_t t = buffers[0][i];
            buffers[0][i] = buffers[0][i + 1];
            buffers[0][i + 1] = t;
        }
    }
    return n;
}

// Resets the object under the lock, then loads outside it. Ogg paths go to loadOggSample. Other
// files are read whole, parsed as WAV and copied into sound handle 0, and the file copy is freed.
// Returns 1 or 0.
long KAudioSource::loadSample(const char *path, long initialVolume, bool loopFlag, short voices) {
    {
        AudioLock lock;
        // Example: voices 0 becomes 1, and 15 becomes 10.
        voiceCount = voices < 1 ? 1 : voices > K_AUDIO_MAX_VOICES ? K_AUDIO_MAX_VOICES : voices;
        strncpy(name, path ? path : "", K_AUDIO_TEXT - 1);
        name[K_AUDIO_TEXT - 1] = 0;
        kind = AUDIO_SAMPLE;
        release();
        closeChannels();
        disposeHandle(0);
        buffers[0] = nullptr;
        length = 0;
        loop = loopFlag;
        volume = initialVolume;
        playing = false;
    }
    if (!path)
        return 0;
    // A path containing ".ogg" anywhere, not only at its end, is decoded as Ogg.
    if (strstr(path, ".ogg"))
        return loadOggSample(path);

    if (readWholeFile(path) <= 0)
        return 0;
    if (parseWave(fileData, memSize) == 0) {
        release();
        return 0;
    }
    uint8_t *pcm = makeSoundHandle(format->channels, format->samplesPerSec, format->bitsPerSample, length, 0);
    if (!pcm) {
        release();
        return 0;
    }
    closeChannels();
    // One mixer channel per voice, which playSample rotates through. A single channel that fails
    // to open fails the whole load.
    for (int i = 0; i < voiceCount; i++) {
        if (!openChannel(AUDIO_SAMPLE, i)) {
            release();
            return 0;
        }
    }
    // The PCM is copied out of fileData before fileData is freed, because until the next line
    // buffers[0] still points into it.
    memcpy(pcm, buffers[0], length);
    buffers[0] = pcm;
    free(fileData);
    fileData = nullptr;
    memPos = memSize = 0;
    return 1;
}

// Opens path as an Ogg Vorbis file; false (and the file closed) when it is not one.
static bool OpenOgg(const char *path, OggVorbis_File *vf) {
    FILE *f = fopen(path, "rb");
    if (!f)
        return false;
    if (ov_open(f, vf, nullptr, 0) != 0) {
        fclose(f);   // a failed open leaves the file to us
        return false;
    }
    return true;
}

// Decodes the whole file as 16-bit signed big-endian and cuts it at K_MAX_SAMPLE_BYTES. Channels
// and rate are set only for a valid header. Returns false when the file won't open, has a bad
// header or yields no bytes.
bool AudioLoad_DecodeOgg(const char *path, DecodedOgg *out) {
    out->pcm.clear();
    OggVorbis_File vf;
    if (!path || !OpenOgg(path, &vf))
        return false;
    vorbis_info *info = ov_info(&vf, -1);
    if (!info || info->channels < 1 || info->rate < 1) {
        ov_clear(&vf);
        return false;
    }
    out->channels = info->channels;
    out->rate = (uint32_t)info->rate;
    char chunk[K_OGG_READ];
    int section = 0;
    // Each request is at most the room left, so pcm never passes the cap: with 1000 bytes of room,
    // ask is 1000, not 4096.
    while (out->pcm.size() < K_MAX_SAMPLE_BYTES) {
        const size_t room = K_MAX_SAMPLE_BYTES - out->pcm.size();
        const int ask = room < sizeof(chunk) ? (int)room : (int)sizeof(chunk);
        const long got = ov_read(&vf, chunk, ask, K_OGG_BIG_ENDIAN, K_OGG_16_BIT, K_OGG_SIGNED, &section);
        // 0 is the end of the file and a negative value is an error; either one ends decoding and
        // keeps what came before.
        if (got <= 0)
            break;
        out->pcm.insert(out->pcm.end(), chunk, chunk + got);
    }
    ov_clear(&vf);
    return !out->pcm.empty();
}

// The effect decoded ahead of time when there is one, else decoded now.
long KAudioSource::loadOggSample(const char *path) {
    release();
    DecodedOgg decoded;
    // A prefetched decode is taken first; the file is decoded here only when none is waiting.
    if (!SamplePrefetch_Take(path, &decoded) && !AudioLoad_DecodeOgg(path, &decoded))
        return 0;
    const uint32_t count = (uint32_t)decoded.pcm.size();
    length = count;
    // length is the byte count, and the format records 16-bit PCM with tag 0.
    streamFormat = KAudioFormat_Pcm16(0, decoded.channels, decoded.rate, K_OGG_EXTRA_SIZE);
    format = &streamFormat;

    closeChannels();
    for (int i = 0; i < voiceCount; i++)
        openChannel(AUDIO_SAMPLE, i);   // a voice that fails to open stays silent

    // Mixer_SetupHeader accepts at most two channels, so an Ogg file with more fails here.
    buffers[0] = makeSoundHandle((short)decoded.channels, decoded.rate, 16, count, 0);
    if (!buffers[0])
        return 0;
    memcpy(buffers[0], decoded.pcm.data(), count);
    return 1;
}
