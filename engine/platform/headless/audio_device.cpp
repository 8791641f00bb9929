// Headless audio device: nothing plays by itself; a test pulls mixed frames through
// AudioDevice_Pull, from its own thread if it likes, as the sdl device's thread would.
#include "engine/platform/AudioDevice.h"

#include <cstring>
#include <mutex>

// Held while a pull runs, so that a close waits for it as SDL's does.
static std::mutex deviceLock;
static AudioPullFn pullFunction = nullptr;
static bool deviceMissing = false;

bool AudioDevice_Open(AudioPullFn pull) {
    std::lock_guard<std::mutex> guard(deviceLock);
    if (deviceMissing || !pull)
        return false;
    pullFunction = pull;
    return true;
}

void AudioDevice_Close() {
    std::lock_guard<std::mutex> guard(deviceLock);
    pullFunction = nullptr;
}

bool AudioDevice_IsOpen() {
    std::lock_guard<std::mutex> guard(deviceLock);
    return pullFunction != nullptr;
}

void AudioDevice_SetMissing(bool missing) {
    std::lock_guard<std::mutex> guard(deviceLock);
    deviceMissing = missing;
}

int AudioDevice_Pull(int16_t *out, int frames) {
    if (!out || frames <= 0)
        return 0;
    std::lock_guard<std::mutex> guard(deviceLock);
    if (pullFunction)
        pullFunction(out, frames);
    else
        memset(out, 0, sizeof(int16_t) * (size_t)frames * AUDIO_DEVICE_CHANNELS);
    return frames;
}
