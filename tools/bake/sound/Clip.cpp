#include "bake/sound/Clip.h"

#include <algorithm>

#include "bake/sound/Studio.h"
#include "bake/util/BakeError.h"

namespace hayloft {
namespace {

// In decibels below full scale.
constexpr double kEffectLevel = -21.0;
constexpr double kEffectLeeway = 1.3;
constexpr double kEffectLoudness = -16.5;
constexpr double kMusicLevel = -29.0;
constexpr double kCeiling = -3.5;

constexpr double kFadeInSeconds = 0.003;
constexpr double kFadeOutSeconds = 0.03;
// The share of a clip that fades when its sound would have rung on.
constexpr double kRingOutShare = 0.35;
// A tune whose sound differs more from its loop's period was given the wrong period.
constexpr double kLongestRestSeconds = 0.5;
constexpr double kLongestRingSeconds = 4.0;

std::string Extension(const Recipe& recipe) {
    return recipe.isMusic ? ".ogg" : ".wav";
}

// Every layer starts out equally loud, so that a recipe's decibels mean the same whatever the source.
void AddLayer(Wave& mix, Wave wave, const SoundLayer& layer) {
    wave.Trim();
    if (wave.samples.empty()) throw BakeError("a layer is silent");
    wave.Fade(kFadeInSeconds, kFadeOutSeconds);
    wave.Amplify(layer.decibels - wave.Loudness());
    for (double start : layer.starts) mix.Mix(wave, start);
}

void FitLength(Wave& mix, const Recipe& recipe) {
    const double excess = mix.Seconds() - recipe.seconds;
    if (recipe.isLoop) {
        if (recipe.isMusic && (excess < -kLongestRestSeconds || excess > kLongestRingSeconds)) {
            throw BakeError("the tune sounds for " + std::to_string(mix.Seconds()) + " s: correct its length");
        }
        mix.Fold(recipe.seconds);
    } else if (excess > 0.0) {
        mix.Cut(recipe.seconds);
        mix.Fade(0.0, recipe.seconds * kRingOutShare);
    }
    if (mix.samples.empty()) throw BakeError("the clip is empty");
}

// Effects are brought as near to one loudness as the leeway in their level allows.
void SetLevel(Wave& mix, const Recipe& recipe) {
    const double level = recipe.isMusic ? kMusicLevel
                                        : std::clamp(mix.Level() + kEffectLoudness - mix.Loudness(),
                                                     kEffectLevel - kEffectLeeway, kEffectLevel + kEffectLeeway);
    // Limiting takes a little of the level away again, hence several rounds.
    constexpr int kRounds = 3;
    for (int round = 0; round < kRounds; ++round) {
        mix.Amplify(level - mix.Level());
        mix.Limit(kCeiling);
    }
}

}  // namespace

std::string ClipPath(const Recipe& recipe) {
    return (recipe.isMusic ? "Sounds/Music/" : "Sounds/Effects/") + recipe.name + Extension(recipe);
}

std::string BakeClip(const Recipe& recipe) {
    Wave mix{.channels = recipe.isMusic ? 2u : 1u};
    const Studio studio(mix.channels);
    for (const SoundLayer& layer : recipe.layers) AddLayer(mix, studio.Record(layer), layer);
    FitLength(mix, recipe);
    SetLevel(mix, recipe);
    return studio.Encode(mix, Extension(recipe));
}

}  // namespace hayloft
