// Music streams: the KAudioSource operations that play an Ogg Vorbis file held whole in
// memory (declared with the class), and the format a stream's buffers are described with.
// Needs: libvorbisfile, the audio device's lock.
#pragma once
#include <cstdint>

const uint16_t K_STREAM_FORMAT_TAG = 1;
const uint16_t K_STREAM_EXTRA_SIZE = 20;
