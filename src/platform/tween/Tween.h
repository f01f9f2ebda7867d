#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/tween/TweenFunction.h"

namespace hayloft {

class SceneObject;

// Tells one tween from the others of its object.
enum class TweenId : std::uint64_t { none };

// A value that runs from one end to the other.
template <class V>
struct ValueTween {
    V from{0};
    V to{1};
    float time = 0;
    // Units a second. Above 0 it takes the place of `time`.
    float speed = 0;
    // Waited again before every repeat.
    float delay = 0;
    TweenEase ease = TweenEase::linear;
    TweenLoop loop = TweenLoop::none;
    bool isRealTime = false;
    // Names of handlers on the object's components: once after the delay, at every step, and at the end of every run.
    std::string_view onStart;
    std::string_view onUpdate;
    std::string_view onComplete;
};

// A change of an object's position or scale. Axes that are left out are not touched; the rest is as in ValueTween.
struct TransformTween {
    std::optional<float> x, y, z;
    // For moves. A scale is always local.
    bool isLocal = false;
    float time = 0;
    float speed = 0;
    float delay = 0;
    TweenEase ease = TweenEase::linear;
    TweenLoop loop = TweenLoop::none;
    bool isRealTime = false;
    std::string_view onStart;
    std::string_view onUpdate;
    std::string_view onComplete;
};

// Tweens belong to an object and take their first step on the frame after they were started:
//     Tween::Value(Object(), {.from = 0, .to = 1, .time = 0.5f, .onUpdate = "OnGrow_Update"});
namespace Tween {

TweenId Value(SceneObject& object, const ValueTween<float>& tween);
void Vector(SceneObject& object, const ValueTween<Vec3>& tween);

void MoveTo(SceneObject& object, const TransformTween& tween);
// Puts the object at the given coordinates at once, and moves it back to where it was.
void MoveFrom(SceneObject& object, const TransformTween& tween);
void ScaleTo(SceneObject& object, const TransformTween& tween);

// These act on all tweens that the object has now, and not on its children's.
void Stop(const SceneObject& object);
void Pause(const SceneObject& object);
void Resume(const SceneObject& object);
// Stops this one, if it has not ended.
void Stop(TweenId id);

// The seconds that a speed-or-time stands for: positive is a speed, negative a duration, and zero means at once.
inline float Duration(float distance, float speedOrTime) {
    return std::abs(speedOrTime > 0 ? distance / speedOrTime : speedOrTime);
}

}  // namespace Tween
}  // namespace hayloft
