/*
 * Holds stateless helpers that scene objects share for shaking, pacing, playing particles, handing
 * out pooled food, finding markers and throwing.
 */
#include "scenes/shared/Idioms.h"

#include "camera/CameraController.h"
#include "common/Helper.h"
#include "motion/ObjectSize.h"
#include "motion/ObjectTransformer.h"
#include "motion/Object_Falling.h"
#include "motion/Shake_Main.h"
#include "platform/particles/ParticleSystem.h"
#include "puzzle/eating/Puzzle_EatingFood.h"

namespace hayloft {

void Sway(Shake_Main& shake, Vec2 times, Vec2 amplitudes) {
    const float time = Random::Range(times);
    const float amplitude = Random::Range(amplitudes);
    shake.Play({"time", time, "amplitude", amplitude * static_cast<float>(Helper::GetSignRnd())});
}

float OffScreenX(ObjectSize& size, float side) {
    // With a width of 2 and a half view of 5, side -1 gives -7. This counts from x 0.
    return side * (size.Size().x + CameraController::HalfViewWidth());
}

float StridePace(float speed, float strideSpeed, float scale) {
    constexpr float kBriskest = 2;
    // Speed 3 with strideSpeed 1 gives 3, cut to 2; at scale 2 it gives 1.5. Neither strideSpeed
    // nor scale may be 0.
    return std::min(speed / (strideSpeed * scale), kBriskest);
}

void PlayAll(const std::vector<Ref<ParticleSystem>>& systems) {
    for (ParticleSystem* system : systems) system->Play();
}

void PlayAt(ParticleSystem& system, Vec2 place) {
    system.GetTransform().SetPositionXY(place);
    system.Play();
}

Puzzle_ObjectPlugin_SkeletonAnim::actionSkeletonAnimAction IgnoreTaps() {
    // The empty optional is the refusal: there are no keys to play.
    return [](const AnimKeys&) { return std::optional<AnimKeys>(); };
}

Puzzle_EatingFood* HandFoodToFinger(ObjectPool* pool, const Touches& touches, std::optional<int> prefabId) {
    if (!pool) return nullptr;
    auto* food = prefabId ? pool->Get<Puzzle_EatingFood>(*prefabId) : pool->Get<Puzzle_EatingFood>();
    // Init takes the touches itself, so no AddObjectWithTouch call follows as it does for other
    // items. A pool that gives nothing leads to null.
    if (food) food->Init(touches);
    return food;
}

Puzzle_ObjectCollider* MarkerUnder(Vec3 point, const std::vector<std::string>& tags) {
    const Markers markers = Puzzle_Object::RaycastColliders(point, tags, -1);
    return markers.empty() ? nullptr : markers.front();
}

Puzzle_ObjectCollider* MarkerUnder(ObjectSize& thing, const std::vector<std::string>& tags) {
    return MarkerUnder(thing.GetObjectPosition(0, 0), tags);
}

void Throw(Puzzle_Object& thing, Object_Falling& falling, Action onGone) {
    falling.Init(&thing.GetObjectSize());
    // Passing the touch object selects the other Throw, so this does not call itself.
    Throw(thing.GetTouchObject(), falling, std::move(onGone));
}

void SnapBack(Puzzle_Object& thing) {
    thing.GetObjectTransformer().Load(Puzzle_Object::kPlacedPose, false);
}

}  // namespace hayloft
