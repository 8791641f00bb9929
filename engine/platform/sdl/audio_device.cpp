// SDL audio device: 44100 Hz stereo S16 with small buffers, so a sound starts within
// about 25 ms. SDL's audio thread asks the pull function for each buffer. Without a
// working device the game simply stays silent.
#include "engine/platform/AudioDevice.h"

#include <SDL.h>

#include <atomic>

static std::atomic<AudioPullFn> pullFunction(nullptr);
static SDL_AudioDeviceID device = 0;

static void DeviceCallback(void *, Uint8 *stream, int bytes) {
    const int frames = bytes / (int)(sizeof(int16_t) * AUDIO_DEVICE_CHANNELS);
    if (AudioPullFn pull = pullFunction.load())
        pull(reinterpret_cast<int16_t *>(stream), frames);
    else
        SDL_memset(stream, 0, (size_t)bytes);
}

bool AudioDevice_Open(AudioPullFn pull) {
    if (device)
        return true;
    if (!pull || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    pullFunction = pull;
    SDL_AudioSpec want;
    SDL_zero(want);
    want.freq = AUDIO_DEVICE_RATE;
    want.format = AUDIO_S16SYS;
    want.channels = AUDIO_DEVICE_CHANNELS;
    want.samples = AUDIO_DEVICE_BUFFER_FRAMES;
    want.callback = DeviceCallback;
    SDL_AudioSpec have;
    // No allowed changes: SDL converts to whatever the hardware really takes.
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device) {
        pullFunction = nullptr;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void AudioDevice_Close() {
    if (device) {
        SDL_CloseAudioDevice(device);   // waits for the audio thread to finish its buffer
        device = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    pullFunction = nullptr;
}

bool AudioDevice_IsOpen() { return device != 0; }
