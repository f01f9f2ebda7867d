#pragma once

#include "platform/core/NamedEnum.h"

namespace hayloft {

NAMED_ENUM(TweenEase, easeInQuad, easeOutQuad, easeInOutQuad, easeInCubic, easeOutCubic, easeInOutCubic, easeInQuart,
           easeOutQuart, easeInOutQuart, easeInQuint, easeOutQuint, easeInOutQuint, easeInSine, easeOutSine,
           easeInOutSine, easeInExpo, easeOutExpo, easeInOutExpo, easeInCirc, easeOutCirc, easeInOutCirc, linear,
           spring, easeInBounce, easeOutBounce, easeInOutBounce, easeInBack, easeOutBack, easeInOutBack, easeInElastic,
           easeOutElastic, easeInOutElastic, punch);

NAMED_ENUM(TweenLoop, none, loop, pingPong);

// The easing equations. Each gives the value between `start` and `end` at a progress `value` from 0 to 1. Only `linear`
// and `spring` clamp the progress, and the exponential curves miss their flat ends by 1/1024 of the way.
namespace TweenFunction {

// Gives 0 for `punch`, which has no start and end.
float GetValue(TweenEase easeType, float start, float end, float value);

float linear(float start, float end, float value);
float spring(float start, float end, float value);
float easeInQuad(float start, float end, float value);
float easeOutQuad(float start, float end, float value);
float easeInOutQuad(float start, float end, float value);
float easeInCubic(float start, float end, float value);
float easeOutCubic(float start, float end, float value);
float easeInOutCubic(float start, float end, float value);
float easeInQuart(float start, float end, float value);
float easeOutQuart(float start, float end, float value);
float easeInOutQuart(float start, float end, float value);
float easeInQuint(float start, float end, float value);
float easeOutQuint(float start, float end, float value);
float easeInOutQuint(float start, float end, float value);
float easeInSine(float start, float end, float value);
float easeOutSine(float start, float end, float value);
float easeInOutSine(float start, float end, float value);
float easeInExpo(float start, float end, float value);
float easeOutExpo(float start, float end, float value);
float easeInOutExpo(float start, float end, float value);
float easeInCirc(float start, float end, float value);
float easeOutCirc(float start, float end, float value);
float easeInOutCirc(float start, float end, float value);
float easeInBounce(float start, float end, float value);
float easeOutBounce(float start, float end, float value);
float easeInOutBounce(float start, float end, float value);
float easeInBack(float start, float end, float value);
float easeOutBack(float start, float end, float value);
float easeInOutBack(float start, float end, float value);
float easeInElastic(float start, float end, float value);
float easeOutElastic(float start, float end, float value);
float easeInOutElastic(float start, float end, float value);

// Between two angles in degrees, the shorter way round. The result is not wrapped into 0..360.
float clerp(float start, float end, float value);
// A swing about 0 that dies away.
float punch(float amplitude, float value);

}  // namespace TweenFunction
}  // namespace hayloft
