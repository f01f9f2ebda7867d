/*
 * Computes the easing curves from a few shapes that rise from 0 to 1. `In`, `Out` and `InOut` turn
 * a shape into a share of the way, and `Mix` applies that share to the two ends. `GetValue` picks
 * a curve by its enum value through a table. The functions keep no state, so a result depends on
 * the arguments alone.
 */
#include "platform/tween/TweenFunction.h"

#include <iterator>

#include "platform/core/Math.h"

namespace hayloft::TweenFunction {
namespace {

constexpr float kOvershoot = 1.70158f;
// `InOut` halves its shape, and the overshoot with it. The larger factor makes up for that:
// `WideBack` dips to about -0.2, which halved is the -0.1 that `Back` reaches by itself.
constexpr float kInOutOvershoot = kOvershoot * 1.525f;
// The progress that one full swing takes, in `Elastic` and in `punch`.
constexpr float kElasticPeriod = 0.3f;

// Each family is one shape that eases in from 0 to 1. Its other two curves are that shape turned round.
using Shape = float (*)(float);

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Quart(float t) {
    return t * t * t * t;
}

float Quint(float t) {
    return t * t * t * t * t;
}

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

float Circ(float t) {
    // Progress is not clamped on the way here, and past 1 the root of a negative number would be
    // NaN. The shape stays at 1 there instead.
    return 1 - std::sqrt(std::max(1 - t * t, 0.0f));
}

float Bounce(float t) {
    // Four ever lower arcs, measured back from the end in widths of the last one's fall.
    const float x = (1 - t) * 2.75f;
    // A parabola whose height is the square of its half width, so it is 0 at both edges and
    // neighbouring arcs meet without a jump. The second spans x from 1 to 2: half width 0.5,
    // height 1/4. Halfway, at t = 0.5, x is 1.375 and the result 0.25 - 0.125² = 0.234. A change
    // to one number needs the others to follow.
    const auto arc = [x](float middle, float height) { return height - (x - middle) * (x - middle); };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5f, 1.0f / 4);
    if (x < 2.5f) return arc(2.25f, 1.0f / 16);
    return arc(2.625f, 1.0f / 64);
}

// Below 0 until t is about 0.63, and lowest near 0.42, at -0.1: the value first backs away from
// its start by a tenth of the way.
float Back(float t) {
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float WideBack(float t) {
    return t * t * ((kInOutOvershoot + 1) * t - kInOutOvershoot);
}

float Elastic(float t) {
    // At 0 the formula would give -1/2048 instead of 0. The test makes the in curve begin exactly
    // at its start, and the out curve, which is this one turned round, finish exactly at its end.
    return t == 0 ? 0 : Expo(t) * std::cos((t - 1) * 2 * kPi / kElasticPeriod);
}

float Mix(float start, float end, float share) {
    // Rounding can make the sum miss the end: from 1e8 to 1 in floats it gives 0. A full share
    // therefore returns `end` itself. Shares below 0 or above 1 are let through, as the back and
    // elastic curves need them.
    return share == 1 ? end : start + (end - start) * share;
}

float In(Shape shape, float start, float end, float value) {
    return Mix(start, end, shape(value));
}

float Out(Shape shape, float start, float end, float value) {
    // The shape turned by half a turn, so that it is fast first and slow last: with `Quad`,
    // progress 0.25 gives 1 - 0.75² = 0.4375, where `In` gives 0.0625.
    return Mix(start, end, 1 - shape(1 - value));
}

float InOut(Shape shape, float start, float end, float value) {
    // The shape at half size, then the same turned round. With `Quad`, 0.25 gives 0.125 and 0.75
    // gives 0.875. Both halves come to 0.5 in the middle, as each shape is 1 at 1.
    return Mix(start, end, value < 0.5f ? shape(2 * value) / 2 : 1 - shape(2 - 2 * value) / 2);
}

}  // namespace

float GetValue(TweenEase easeType, float start, float end, float value) {
    // In the order of TweenEase.
    static constexpr float (*kEquations[])(float, float, float) = {
        easeInQuad,    easeOutQuad,    easeInOutQuad,  easeInCubic,     easeOutCubic,    easeInOutCubic, easeInQuart,
        easeOutQuart,  easeInOutQuart, easeInQuint,    easeOutQuint,    easeInOutQuint,  easeInSine,     easeOutSine,
        easeInOutSine, easeInExpo,     easeOutExpo,    easeInOutExpo,   easeInCirc,      easeOutCirc,    easeInOutCirc,
        linear,        spring,         easeInBounce,   easeOutBounce,   easeInOutBounce, easeInBack,     easeOutBack,
        easeInOutBack, easeInElastic,  easeOutElastic, easeInOutElastic};
    const auto index = static_cast<std::size_t>(easeType);
    // `punch` comes last in the enum and has no entry, so its index falls past the table. A new
    // curve must take the same place in both lists, or the names after it would pick the wrong
    // equations.
    return index < std::size(kEquations) ? kEquations[index](start, end, value) : 0;
}

float linear(float start, float end, float value) {
    return Lerp(start, end, value);
}

float spring(float start, float end, float value) {
    // The clamp also keeps `1 - t` from going negative, for which `pow` with a broken exponent
    // gives NaN.
    const float t = Clamp01(value);
    const float swing = std::sin(t * kPi * (0.2f + 2.5f * Cubic(t))) * std::pow(1 - t, 2.2f);
    // The share passes 1 on the way, at t = 0.5 it is about 1.05, and settles at exactly 1, where
    // the swing has died out.
    return Mix(start, end, (swing + t) * (1 + 1.2f * (1 - t)));
}

// clang-format off
float easeInQuad(float start, float end, float value) { return In(Quad, start, end, value); }
float easeOutQuad(float start, float end, float value) { return Out(Quad, start, end, value); }
float easeInOutQuad(float start, float end, float value) { return InOut(Quad, start, end, value); }
float easeInCubic(float start, float end, float value) { return In(Cubic, start, end, value); }
float easeOutCubic(float start, float end, float value) { return Out(Cubic, start, end, value); }
float easeInOutCubic(float start, float end, float value) { return InOut(Cubic, start, end, value); }
float easeInQuart(float start, float end, float value) { return In(Quart, start, end, value); }
float easeOutQuart(float start, float end, float value) { return Out(Quart, start, end, value); }
float easeInOutQuart(float start, float end, float value) { return InOut(Quart, start, end, value); }
float easeInQuint(float start, float end, float value) { return In(Quint, start, end, value); }
float easeOutQuint(float start, float end, float value) { return Out(Quint, start, end, value); }
float easeInOutQuint(float start, float end, float value) { return InOut(Quint, start, end, value); }
float easeInSine(float start, float end, float value) { return In(Sine, start, end, value); }
float easeOutSine(float start, float end, float value) { return Out(Sine, start, end, value); }
float easeInOutSine(float start, float end, float value) { return InOut(Sine, start, end, value); }
float easeInExpo(float start, float end, float value) { return In(Expo, start, end, value); }
float easeOutExpo(float start, float end, float value) { return Out(Expo, start, end, value); }
// Halving the shape also halves its miss, to 1/2048 at either end.
float easeInOutExpo(float start, float end, float value) { return InOut(Expo, start, end, value); }
float easeInCirc(float start, float end, float value) { return In(Circ, start, end, value); }
float easeOutCirc(float start, float end, float value) { return Out(Circ, start, end, value); }
float easeInOutCirc(float start, float end, float value) { return InOut(Circ, start, end, value); }
float easeInBounce(float start, float end, float value) { return In(Bounce, start, end, value); }
// The shape has its low arcs at the beginning, so it is this curve, turned round, that falls to
// the end and bounces there.
float easeOutBounce(float start, float end, float value) { return Out(Bounce, start, end, value); }
float easeInOutBounce(float start, float end, float value) { return InOut(Bounce, start, end, value); }
float easeInBack(float start, float end, float value) { return In(Back, start, end, value); }
float easeOutBack(float start, float end, float value) { return Out(Back, start, end, value); }
float easeInOutBack(float start, float end, float value) { return InOut(WideBack, start, end, value); }
float easeInElastic(float start, float end, float value) { return In(Elastic, start, end, value); }
float easeOutElastic(float start, float end, float value) { return Out(Elastic, start, end, value); }
float easeInOutElastic(float start, float end, float value) { return InOut(Elastic, start, end, value); }
// clang-format on

float clerp(float start, float end, float value) {
    float turn = end - start;
    // From 350 to 10 the difference of -340 becomes 20, and halfway the result is 360. One
    // correction is enough for ends up to 540 apart; beyond that the turn left over is still more
    // than 180.
    if (std::abs(turn) > 180) turn -= 360 * Sign(turn);
    return start + turn * value;
}

float punch(float amplitude, float value) {
    // At 1 the sine is not at a zero, and a rest of nearly 1/1000 of the amplitude would remain.
    // The test brings the swing to exact rest.
    if (value == 0 || value == 1) return 0;
    // The amplitude is not reached, as the decay starts at once: at 0.075, a quarter of a swing,
    // the result is about 0.59 of it.
    return amplitude * std::exp2(-10 * value) * std::sin(value * 2 * kPi / kElasticPeriod);
}

}  // namespace hayloft::TweenFunction
