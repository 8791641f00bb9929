// The game's effects decoded ahead of time: a worker thread started at launch decodes the
// Ogg effects while the start-up dialog waits for the player (where there are no threads,
// the game's own thread decodes them one at a time between frames), and the sound engine
// takes the samples from it when it loads them, in its own order and on its own thread. Only
// the decoding moves; every KAudioSource is still made on the game's thread.
// Needs: audio (the decoder).
#pragma once
#include <string>
#include <vector>

#include "audio/KAudioLoad.h"

// Starts decoding these files (paths made on the calling thread) in the background.
void SamplePrefetch_Start(const std::vector<std::string> &paths);
// The same files, without a worker: each waits for SamplePrefetch_DecodeNext.
void SamplePrefetch_Queue(const std::vector<std::string> &paths);
// Decodes the next queued file on the calling thread; false once none is left.
bool SamplePrefetch_DecodeNext();
// The samples of path, once the worker has decoded them (this waits for it to reach the
// file). False when path was not given to it, or it could not decode the file: then
// decode it yourself (and meet the failure yourself).
bool SamplePrefetch_Take(const char *path, DecodedOgg *out);
// Stops the worker (after the file it is on) and drops what was not taken.
void SamplePrefetch_Stop();
