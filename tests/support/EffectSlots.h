// The game's sound-effect slots for the tests: every loaded effect but the magnet hum
// (which loops for ever), to stop them all before a step and to see which ones it started.
#pragma once
#include <vector>

#include "audio/KAudioSource.h"
#include "audio/Sound.h"

namespace testsupport {

inline std::vector<KAudioSource **> EffectSlots() {
    std::vector<KAudioSource **> slots;
    auto add = [&](KAudioSource **array, int n) {
        for (int i = 0; i < n; i++)
            slots.push_back(&array[i]);
    };
    add(Snd_monkeyvoice, 3);
    add(Snd_BatSound, 9);
    add(Snd_EvillBallBatSound, 3);
    add(Snd_GetFruit, 3);
    add(Snd_CasseBox, 2);
    add(Snd_CaisseResist, 3);
    add(Snd_CaisseWoodResist, 3);
    add(Snd_Wall, 2);
    for (KAudioSource **one : {&Snd_Fire, &Snd_Bigger, &Snd_Smaller, &Snd_extralife, &Snd_SpaceInvaders})
        slots.push_back(one);
    return slots;
}

inline void StopEffects() {
    for (KAudioSource **slot : EffectSlots())
        if (*slot)
            (*slot)->stopVoices();
}

} // namespace testsupport
