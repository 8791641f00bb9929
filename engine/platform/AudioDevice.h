// The audio output device: 44100 Hz stereo, signed 16-bit frames, pulled from one function
// that the sound engine registers when it opens the device. A backend only opens its
// device and asks that function for frames: the sdl backend on the system's audio thread,
// the headless backend when a test pulls frames. Keeping the game thread and the pull
// function apart is the sound engine's business (its own lock), not the device's.
#pragma once
#include <cstdint>

const int AUDIO_DEVICE_RATE = 44100;
const int AUDIO_DEVICE_CHANNELS = 2;
const int AUDIO_DEVICE_BUFFER_FRAMES = 1024;   // what the device asks for at a time (about 23 ms)

// Fills frames stereo frames (interleaved left, right) at out, any number of them; called
// from the device's thread.
typedef void (*AudioPullFn)(int16_t *out, int frames);

bool AudioDevice_Open(AudioPullFn pull);   // false: no device, the game stays silent
void AudioDevice_Close();                  // once it returns, the pull function is not running
bool AudioDevice_IsOpen();

// Headless backend only: pulls frames stereo frames into out as the device would (silence
// when no device is open); returns the frames written.
int AudioDevice_Pull(int16_t *out, int frames);
// Headless backend only: make the next opens fail, as on a machine without sound.
void AudioDevice_SetMissing(bool missing);
