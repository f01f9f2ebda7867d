/*
 * Turns layers, which are functions of time, into tracks of straight keys. MotionFit::Apply wraps
 * a motion's layer in a function that maps the animation's time to the motion's. Flatten then
 * samples the sum of all layers for one target and drops the samples that a straight line predicts
 * well enough. Times are shares of the length until Flatten multiplies them by the duration.
 */
#include "bake/drawing/Layer.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "bake/drawing/Drawing.h"

namespace hayloft {
namespace {

using enum BoneTrack::Property;
using Key = BoneTrack::Key;

constexpr float kSamplesPerSecond = 120;
// Samples this far either side of a corner keep a jump sharp.
constexpr float kInstant = 1e-5f;
// A motion that starts or stops part of the way through fades over this share of its stretch.
constexpr float kFadeShare = 0.1f;

// How far keys may stray from the true curve: about a tenth of a pixel at the end of a limb.
float Tolerance(BoneTrack::Property property) {
    // Values are compared after conversion by Sum, so for Move 0.0002 world units are 0.1 drawing
    // units.
    return property == Turn ? 0.03f : property == Alpha ? 0.002f : 0.0002f;
}

glm::vec2 Sum(const std::vector<Layer>& layers, float time) {
    const BoneTrack::Property property = layers[0].property;
    glm::vec2 sum = layers[0].rest;
    for (const Layer& layer : layers) {
        const glm::vec2 value = layer.value(time);
        if (property == Turn || property == Move) sum += value;
        if (property == Scale || property == Alpha) sum *= value;
        // Pictures cannot be added up: the last layer that is not at rest wins.
        if (property == Picture && value != layer.rest) sum = value;
    }
    // The drawing's y axis points down and the world's up, which reverses the sense of a turn.
    if (property == Turn) return {-sum.x, 0};
    if (property == Move) return DrawingToWorld(sum);
    if (property == Alpha) return {std::clamp(sum.x, 0.0f, 1.0f), 0};
    return sum;
}

std::vector<float> SampleTimes(const std::vector<Layer>& layers, float duration) {
    std::vector<float> times;
    // The duration must be above 0, or the division by `steps` fails. Half a second gives 60 steps
    // and 61 samples.
    const int steps = static_cast<int>(std::ceil(duration * kSamplesPerSecond));
    for (int i = 0; i <= steps; ++i) times.push_back(static_cast<float>(i) / static_cast<float>(steps));
    for (const Layer& layer : layers) {
        for (const float corner : layer.corners) times.insert(times.end(), {corner - kInstant, corner + kInstant});
    }
    std::erase_if(times, [](float time) { return time < 0 || time > 1; });
    std::ranges::sort(times);
    return times;
}

// Appends the keys between `first` and `last` that a straight line would miss, and then `last`.
void Simplify(const Key* first, const Key* last, float tolerance, std::vector<Key>& kept) {
    // Does not append `first`, which the caller must have done. With values 0, 1, 0 at times 0,
    // 0.5, 1, the line gives 0 in the middle, so that key is kept and both halves are tried again.
    const Key* worst = nullptr;
    float worstError = tolerance;
    for (const Key* key = first + 1; key < last; ++key) {
        const float along = (key->time - first->time) / (last->time - first->time);
        const float error = glm::distance(key->value, glm::mix(first->value, last->value, along));
        if (error > worstError) worst = key, worstError = error;
    }
    if (!worst) return kept.push_back(*last);
    Simplify(first, worst, tolerance, kept);
    Simplify(worst, last, tolerance, kept);
}

}  // namespace

Layer MotionFit::Apply(const Layer& layer) const {
    Layer fitted = layer;
    fitted.corners = {from, to};
    for (const float corner : layer.corners) std::ranges::copy(TimesOf(corner), std::back_inserter(fitted.corners));
    std::ranges::copy(TimesOf(0), std::back_inserter(fitted.corners));
    // Captures copies, as the result outlives both the fit and the motion's layer.
    fitted.value = [fit = *this, layer](float time) {
        if (time < fit.from || time > fit.to) return layer.rest;
        const float along = (time - fit.from) / (fit.to - fit.from);
        float moment = glm::fract(along * fit.repeat + fit.phase);
        // The very end shows the motion's last value instead of wrapping to its first.
        if (along == 1 && moment == 0) moment = 1;
        if (layer.property == Picture) return layer.value(moment);
        float weight = fit.strength;
        // With `from` at 0.2 and `to` at 1, time 0.24 is 0.05 along, where smoothstep gives half
        // the strength. An end that meets the animation's own end does not fade.
        if (fit.from > 0) weight *= glm::smoothstep(0.0f, kFadeShare, along);
        if (fit.to < 1) weight *= glm::smoothstep(0.0f, kFadeShare, 1 - along);
        return glm::mix(layer.rest, layer.value(moment), weight);
    };
    return fitted;
}

std::vector<float> MotionFit::TimesOf(float moment) const {
    std::vector<float> times;
    // With a repeat of 2 and a phase of 0.25, moment 0.5 gives turns 0.25 and 1.25, so times 0.125
    // and 0.625 of a full stretch. Moment 1 counts as 0, and a time at the very end is left out.
    for (float turns = glm::fract(moment - phase); turns < repeat; ++turns) {
        times.push_back(glm::mix(from, to, turns / repeat));
    }
    return times;
}

BoneTrack Flatten(const std::vector<Layer>& layers, float duration) {
    std::vector<Key> samples;
    for (const float time : SampleTimes(layers, duration)) samples.push_back({time * duration, Sum(layers, time)});

    BoneTrack track{.bone = layers[0].bone, .property = layers[0].property, .keys = {samples.front()}};
    if (track.property == Picture) {
        track.keys.clear();
        // Keeps the first sample of each run of equal pictures, since there is nothing to
        // interpolate.
        std::ranges::unique_copy(samples, std::back_inserter(track.keys), {}, &Key::value);
    } else {
        Simplify(&samples.front(), &samples.back(), Tolerance(track.property), track.keys);
    }
    return track;
}

}  // namespace hayloft
