/*
 * Turns tween requests into entries of the world's TweenRunner, which does the stepping. Floats,
 * vectors, positions and scales all go through `Start` as a pair of Vec3 ends; a transform's tween
 * also brings a setter that `Change` builds. Nothing is kept here, so stopping, pausing and
 * resuming are passed straight to the runner.
 */
#include "platform/tween/Tween.h"

#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenRunner.h"

namespace hayloft::Tween {
namespace {

// One of a transform's vectors.
struct Property {
    // Pointers to members, so that `Change` is written once for position, local position and
    // scale.
    Vec3 (Transform::*get)() const;
    void (Transform::*set)(Vec3);
};

constexpr Property kPosition{&Transform::Position, &Transform::SetPosition};
constexpr Property kLocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Property kLocalScale{&Transform::LocalScale, &Transform::SetLocalScale};

template <class Settings>
// NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved, which the check misses in a designated field.
TweenId Start(SceneObject& object, Vec3 from, Vec3 to, const Settings& tween, std::function<void(Vec3)> apply = {}) {
    // A speed becomes a duration by the straight distance: from (0, 0, 0) to (3, 4, 0) at speed 10
    // takes 0.5 s. Negative times and delays count as 0.
    return World::Get<TweenRunner>().Add({
        .object = &object,
        .from = from,
        .to = to,
        .duration = tween.speed > 0 ? glm::distance(from, to) / tween.speed : std::max(tween.time, 0.0f),
        .delay = std::max(tween.delay, 0.0f),
        .ease = tween.ease,
        .loop = tween.loop,
        .isRealTime = tween.isRealTime,
        .apply = std::move(apply),
        .onStart = Handlers(object, tween.onStart),
        .onUpdate = Handlers(object, tween.onUpdate),
        .onComplete = Handlers(object, tween.onComplete),
    });
}

void Change(SceneObject& object, Property property, const TransformTween& tween, bool comesBack) {
    Transform& transform = object.GetTransform();
    const Vec3 current = (transform.*property.get)();
    // An axis left out gets its current value at both ends, so it adds nothing to the distance
    // that a speed is measured over.
    const Vec3 given(tween.x.value_or(current.x), tween.y.value_or(current.y), tween.z.value_or(current.z));
    const glm::bvec3 isTweened(tween.x.has_value(), tween.y.has_value(), tween.z.has_value());
    // Reads the vector anew at each step and replaces the tweened axes alone, so whatever else
    // moves the other axes meanwhile is kept. It holds the transform by reference and must not be
    // called once that is gone.
    const auto apply = [&transform, property, isTweened](Vec3 value) {
        (transform.*property.set)(glm::mix((transform.*property.get)(), value, isTweened));
    };
    // The runner's first step comes a frame later, so without this the object would still be seen
    // at its old place. `current` was copied before, and stays the end to return to.
    if (comesBack) apply(given);
    Start(object, comesBack ? given : current, comesBack ? current : given, tween, apply);
}

}  // namespace

TweenId Value(SceneObject& object, const ValueTween<float>& tween) {
    // The number travels in x. With y and z at 0, the distance for a speed is just the difference
    // of the two ends.
    return Start(object, {tween.from, 0, 0}, {tween.to, 0, 0}, tween);
}

void Vector(SceneObject& object, const ValueTween<Vec3>& tween) {
    Start(object, tween.from, tween.to, tween);
}

void MoveTo(SceneObject& object, const TransformTween& tween) {
    Change(object, tween.isLocal ? kLocalPosition : kPosition, tween, false);
}

void MoveFrom(SceneObject& object, const TransformTween& tween) {
    Change(object, tween.isLocal ? kLocalPosition : kPosition, tween, true);
}

void ScaleTo(SceneObject& object, const TransformTween& tween) {
    Change(object, kLocalScale, tween, false);
}

void Stop(const SceneObject& object) {
    World::Get<TweenRunner>().SetState(object, TweenRunner::State::Ended);
}

void Stop(TweenId id) {
    World::Get<TweenRunner>().Stop(id);
}

void Pause(const SceneObject& object) {
    World::Get<TweenRunner>().SetState(object, TweenRunner::State::Paused);
}

void Resume(const SceneObject& object) {
    World::Get<TweenRunner>().SetState(object, TweenRunner::State::Running);
}

}  // namespace hayloft::Tween
