// The music: one looping Ogg Vorbis stream at a time in the global `module`, replaced by
// every PlayMusic and freed at the end of a game.
// Needs: engine (the quit latch), audio (the music volume step).
#pragma once

class KAudioSource;

extern KAudioSource *module;
void PlayMusic(const char *path);   // full path; the tune playing before stops
void FreeMusic();
