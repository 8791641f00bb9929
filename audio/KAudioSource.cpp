// KAudioSource's life cycle, channels, volume and the playing of samples. The game
// thread holds the mixer's lock for anything a mixer callback also touches.
#include "audio/KAudioSource.h"

#include <cstdlib>
#include <cstring>


// Counts live objects: the first one constructed starts the mixer, and the destructor of the last
// one stops it.
int KAudioSource::instanceCount = 0;
// Shared by every object: the voice the next playSample uses, whichever sound calls it. This is
// why playSample checks it against its own voiceCount.
int16_t KAudioSource::nextVoice = 0;

// The derived fields assume 2 bytes per sample: stereo at 44100 Hz gives blockAlign 4 and
// avgBytesPerSec 176400.
KAudioFormat KAudioFormat_Pcm16(uint16_t formatTag, int channels, uint32_t samplesPerSec, uint16_t extraSize) {
    KAudioFormat f = {};
    f.formatTag = formatTag;
    f.channels = (uint16_t)channels;
    f.samplesPerSec = samplesPerSec;
    f.bitsPerSample = 16;
    f.avgBytesPerSec = samplesPerSec * f.channels * 2;
    f.blockAlign = (uint16_t)(f.channels * 2);
    f.extraSize = extraSize;
    return f;
}

const int K_DEFAULT_VOLUME = 80;
// Maps volume 0..100 to mixer level 0..255: 80 gives 204, and 100 gives 255.
const float K_VOLUME_TO_LEVEL = 2.55f;
const int K_MAX_LEVEL = 255;

// Every pointer starts null, so release and the destructor have nothing to free on a fresh object.
KAudioSource::KAudioSource() {
    voiceCount = 1;
    errorText[0] = 0;
    name[0] = 0;
    volume = K_DEFAULT_VOLUME;
    kind = AUDIO_SAMPLE;
    format = nullptr;
    buffers[0] = buffers[1] = nullptr;
    length = 0;
    memset(&streamFormat, 0, sizeof streamFormat);
    memset(&oggFile, 0, sizeof oggFile);
    oggOpen = false;
    for (MixChannel *&c : channels)
        c = nullptr;
    soundHandles[0] = soundHandles[1] = nullptr;
    currentBuffer = 1;
    ended = playing = loop = false;
    memPos = memSize = 0;
    fileData = nullptr;
    if (instanceCount == 0)
        Mixer_Start();
    instanceCount++;
}

// Callbacks are shut out first (flags, then silence, then the channels go), and only
// then are the buffers, the decoder and the file copy freed.
KAudioSource::~KAudioSource() {
    {
        // The lock keeps mixer callbacks out while channels and buffers are torn down.
        AudioLock lock;
        instanceCount--;
        playing = false;
        ended = true;
        stopVoices();
        stopStream();
        closeChannels();
        disposeHandle(0);
        disposeHandle(1);
        release();
    }
    if (instanceCount <= 0)
        Mixer_Stop();
}

// free ignores null, so emptying a slot that is already empty does nothing.
void KAudioSource::disposeHandle(int index) {
    free(soundHandles[index]);
    soundHandles[index] = nullptr;
}

void KAudioSource::setError(const char *text) {
    strncpy(errorText, text, K_AUDIO_TEXT - 1);
    errorText[255] = 0;
}

// Closes the channels and the stream decoder and frees the file copy. For a stream, the buffer
// pointers and length are cleared, but the sound handles stay allocated until disposeHandle. For a
// sample, buffers[0] is cleared only when it points into the file copy being freed.
void KAudioSource::release() {
    closeChannels();
    if (oggOpen)
        ov_clear(&oggFile);
    if (kind == AUDIO_STREAM) {
        free(fileData);
        fileData = nullptr;
        buffers[0] = buffers[1] = nullptr;
        length = 0;
    } else if (fileData) {
        // A sample load that failed half way still holds its file copy.
        if (buffers[0] >= fileData && buffers[0] <= fileData + memSize) {
            buffers[0] = nullptr;
            length = 0;
        }
        free(fileData);
        fileData = nullptr;
    }
    oggOpen = false;
    memPos = memSize = 0;
}

MixChannel *KAudioSource::openChannel(EAudioKind kindOfChannel, int index) {
    if (index < 0 || index >= K_AUDIO_MAX_VOICES)
        return nullptr;
    // Streams get the refill callback and samples the end-of-play callback. channels[index] is
    // null when the mixer has no free channel.
    MixCallback callback = kindOfChannel == AUDIO_STREAM ? streamBufferCallback : sampleDoneCallback;
    channels[index] = Mixer_NewChannel(sampledSynth, 0, callback);
    return channels[index];
}

void KAudioSource::closeChannels() {
    for (MixChannel *&c : channels) {
        if (!c)
            continue;
        Mixer_DisposeChannel(c, true);
        c = nullptr;
    }
}

// Stores v only when it is non-negative. The level goes to the channels only while playing, so
// playSample and playStream send the stored volume again once they start.
void KAudioSource::setVolume(int v) {
    AudioLock lock;
    if (v >= 0)
        volume = v;
    float x = K_VOLUME_TO_LEVEL * (float)volume;
    if (x <= 0)
        x = 0;
    if (x >= K_MAX_LEVEL)
        x = K_MAX_LEVEL;
    if (!channels[0] || !playing)
        return;
    int level = (int)x;
    if (level <= 0)
        level = 0;
    if (level >= K_MAX_LEVEL)
        level = K_MAX_LEVEL;
    // The left level sits in the low 16 bits and the right in the high 16; the mixer splits them
    // with a mask and a shift.
    MixCommand command = {volumeCmd, 0, (intptr_t)level * 65536 + level};
    for (MixChannel *c : channels)
        if (c)
            Mixer_DoImmediate(c, command);
}

// Stops the sound, empties the queue, then stops again. Each step acts at once rather than waiting
// behind queued buffers.
static void Silence(MixChannel *channel) {
    const uint16_t steps[] = {quietCmd, flushCmd, reInitCmd};
    for (uint16_t cmd : steps) {
        MixCommand command = {cmd, 0, 0};
        Mixer_DoImmediate(channel, command);
    }
}

// Plays on voice nextVoice and advances it round-robin: with 3 voices, successive plays use 0, 1,
// 2, 0. That voice's earlier play is silenced first. The queued callBackCmd carries this object,
// so sampleDoneCallback runs when the buffer ends.
void KAudioSource::playSample() {
    AudioLock lock;
    if (!channels[0])
        return;
    int v = nextVoice;
    if (v >= voiceCount || !channels[v])   // the shared voice index may belong to a larger sound
        v = 0;
    stopVoice(v);
    Mixer_Play(channels[v], soundHandles[0]);
    playing = true;
    MixCommand done = {callBackCmd, 0, reinterpret_cast<intptr_t>(this)};
    Mixer_DoCommand(channels[v], done);
    nextVoice = (int16_t)(v + 1);
    if (nextVoice >= voiceCount)
        nextVoice = 0;
    setVolume(volume);
}

void KAudioSource::stopVoice(int i) {
    AudioLock lock;
    if (kind != AUDIO_SAMPLE || i < 0 || i >= K_AUDIO_MAX_VOICES || !channels[i])
        return;
    Silence(channels[i]);
    playing = false;
}

void KAudioSource::stopVoices() {
    AudioLock lock;
    if (kind != AUDIO_SAMPLE || !channels[0])
        return;
    for (int i = 0; i < voiceCount && i < K_AUDIO_MAX_VOICES; i++)
        if (channels[i])
            Silence(channels[i]);
    playing = false;
}

// Runs on the audio thread when a play's buffer ends. A looping sample queues its handle and the
// same callback again. Otherwise playing becomes false, even while another voice of this sound
// still plays.
void KAudioSource::sampleDoneCallback(MixChannel *channel, MixCommand *command) {
    KAudioSource *self = reinterpret_cast<KAudioSource *>(command->param2);
    if (!self || !self->playing)
        return;
    if (self->loop) {
        Mixer_Play(channel, self->soundHandles[0]);
        Mixer_DoCommand(channel, *command);
        self->playing = true;
    } else {
        self->playing = false;
    }
}
