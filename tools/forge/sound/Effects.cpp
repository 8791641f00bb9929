// How the forge makes each effect file the game loads (audio/EffectFiles.h names them, in
// the game's slot order, with their loop flags), and the finishing step that gives each
// its loudness.
#include "tools/forge/sound/Effects.h"

#include "audio/EffectFiles.h"

namespace forge::sound {

namespace {

Mono batNormal(int v) { return renderBatKnock(BatWeight::Normal, v); }
Mono batLow(int v) { return renderBatKnock(BatWeight::Low, v); }
Mono batMedium(int v) { return renderBatKnock(BatWeight::Medium, v); }
Mono batHeavy(int v) { return renderBatKnock(BatWeight::Heavy, v); }
Mono shot(int) { return renderShot(); }
Mono march(int) { return renderSpaceMarch(); }
Mono larger(int) { return renderSweep(true); }
Mono lower(int) { return renderSweep(false); }
Mono fanfare(int) { return renderFanfare(); }
Mono magnet(int) { return renderMagnetHum(); }

constexpr double kKnockPeak = 0.70;
constexpr double kLoudPeak = 0.85;
constexpr double kSoftPeak = 0.55;
constexpr double kVoicePeak = 0.90;  // the game plays voices at half the effect volume
constexpr double kSweepPeak = 0.50;  // a held tone sounds louder than a knock of the same peak

// How each effect file is made: its renderer, the variant it asks for and its loudness.
struct Recipe {
    const char *name;
    Mono (*render)(int variant);
    int variant;
    double peak;  // loudest sample after finishing, of full scale
};

constexpr Recipe kRecipes[] = {
    {"monkeya.wav", renderMonkeyVoice, 0, kVoicePeak},
    {"monkeyd.wav", renderMonkeyVoice, 1, kVoicePeak},
    {"monkeyb.wav", renderMonkeyVoice, 2, kVoicePeak},
    {"ballbat1.ogg", batNormal, 0, kKnockPeak},
    {"ballbat2.ogg", batNormal, 1, kKnockPeak},
    {"ballbat3.ogg", batNormal, 2, kKnockPeak},
    {"ballbatlow_2.ogg", batLow, 1, kKnockPeak},
    {"ballbatlow_3.ogg", batLow, 2, kKnockPeak},
    {"ballbatlow1.ogg", batLow, 0, kKnockPeak},
    {"ballbatmedium1.ogg", batMedium, 0, kKnockPeak},
    {"ballbatmedium2.ogg", batMedium, 1, kKnockPeak},
    {"ballbatmedium3.ogg", batMedium, 2, kKnockPeak},
    {"ballbatheavy1.ogg", batHeavy, 0, kLoudPeak},
    {"ballbatheavy2.ogg", batHeavy, 1, kLoudPeak},
    {"ballbatheavy3.ogg", batHeavy, 2, kLoudPeak},
    {"fruit_1.ogg", renderFruitSparkle, 0, kKnockPeak},
    {"fruit_2.ogg", renderFruitSparkle, 1, kKnockPeak},
    {"fruit_3.ogg", renderFruitSparkle, 2, kKnockPeak},
    {"cassecaisse1.ogg", renderCrateCrunch, 0, kLoudPeak},
    {"cassecaisse2.ogg", renderCrateCrunch, 1, kLoudPeak},
    {"ballinaimant.ogg", magnet, 0, kSoftPeak},
    {"shoot.ogg", shot, 0, kLoudPeak},
    {"larger.ogg", larger, 0, kSweepPeak},
    {"lower.ogg", lower, 0, kSweepPeak},
    {"extralife.ogg", fanfare, 0, kLoudPeak},
    {"cassecaissemetal1.ogg", renderMetalClank, 0, kKnockPeak},
    {"cassecaissemetal2.ogg", renderMetalClank, 1, kKnockPeak},
    {"cassecaissemetal3.ogg", renderMetalClank, 2, kKnockPeak},
    {"caissewood1.ogg", renderCrateKnock, 0, kKnockPeak},
    {"caissewood2.ogg", renderCrateKnock, 1, kKnockPeak},
    {"caissewood3.ogg", renderCrateKnock, 2, kKnockPeak},
    {"spaceinv.ogg", march, 0, kKnockPeak},
    {"wall.ogg", renderWallBounce, 0, kSoftPeak},
    {"wall2.ogg", renderWallBounce, 1, kSoftPeak},
};

constexpr bool sameName(const char *a, const char *b) {
    while (*a && *a == *b)
        ++a, ++b;
    return *a == *b;
}

constexpr const Recipe *recipeFor(const char *name) {
    for (const Recipe &r : kRecipes)
        if (sameName(r.name, name))
            return &r;
    return nullptr;
}

constexpr bool everyFileHasARecipe() {
    for (const SoundEffectFile &f : kEffectFiles)
        if (!recipeFor(f.name))
            return false;
    return true;
}

constexpr bool everyRecipeIsAFile() {
    for (const Recipe &r : kRecipes) {
        bool found = false;
        for (const SoundEffectFile &f : kEffectFiles)
            found = found || sameName(r.name, f.name);
        if (!found)
            return false;
    }
    return true;
}

// The forge refuses to build when the game loads an effect it cannot make, or when it
// would make one the game never loads.
static_assert(everyFileHasARecipe(), "an effect file of audio/EffectFiles.h has no recipe in kRecipes");
static_assert(everyRecipeIsAFile(), "a recipe of kRecipes names no effect file of audio/EffectFiles.h");

// The game's effect files in the game's order (the order also seeds each Ogg stream).
std::vector<EffectFile> makeFileList() {
    std::vector<EffectFile> files;
    for (const SoundEffectFile &f : kEffectFiles) {
        const Recipe &r = *recipeFor(f.name);
        files.push_back({f.name, EffectIsWave(f.name) ? EffectFormat::Wav : EffectFormat::Ogg, r.render, r.variant,
                         r.peak, f.loop});
    }
    return files;
}

} // namespace

const std::vector<EffectFile> &effectFiles() {
    static const std::vector<EffectFile> files = makeFileList();
    return files;
}

Mono renderEffect(const EffectFile &file) {
    Mono s = file.render(file.variant);
    if (file.loops)
        normalisePeak(s, file.peak);
    else
        finishEffect(s, file.peak);
    return s;
}

} // namespace forge::sound
