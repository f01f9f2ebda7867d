/*
 * Moves the crow between its perch and places outside the view, as a small state machine driven by
 * tweens. SetSit and SetAway set the state and start a flight, and the handler at its end picks
 * the next step by looking at the scarecrow. A fright or a tap can replace a flight at any point,
 * because Fly stops the old tween first.
 */
#include "scenes/scarecrow/Scarecrow_Bird.h"

#include "common/Helper.h"
#include "motion/ObjectSize.h"
#include "motion/ObjectTransformer.h"
#include "platform/reflect/Type.h"
#include "platform/tween/Tween.h"
#include "scenes/scarecrow/Scarecrow_Scarecrow.h"
#include "scenes/shared/Idioms.h"

namespace hayloft {
namespace {

constexpr float kReturnSpeed = 0.5f;
constexpr float kFleeSpeed = 1;
constexpr float kFirstFlightDelay = 1;
constexpr Vec2 kAwayTime{1, 3};
constexpr Vec2 kAwayHeight{0.36f, 0.87f};
// On its way back it only minds the scarecrow this near to the perch.
constexpr float kScareDistance = 0.4f;

}  // namespace

void Scarecrow_Bird::Describe(Type<Scarecrow_Bird>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_scarecrow", &Scarecrow_Bird::_scarecrow).Required();
    type.Field("_transformDirection", &Scarecrow_Bird::_transformDirection).Required();
    // The tweens find these handlers by name, so the strings here must match those given to Fly
    // and Tween::Value.
    type.Handler("OnFly_Start", &Scarecrow_Bird::OnFly_Start);
    type.Handler("OnFly_Update", &Scarecrow_Bird::OnFly_Update);
    type.Handler("OnFlySit_Complete", &Scarecrow_Bird::OnFlySit_Complete);
    type.Handler("OnFlyAway_Complete", &Scarecrow_Bird::OnFlyAway_Complete);
}

void Scarecrow_Bird::Fly(Vec3 position, float delay, float speed, TweenEase ease, std::string_view onComplete) {
    _fromX = _transform->Position();
    _toX = position;
    Tween::Stop(Object());
    // The time follows from the distance in the plane: 1.5 units at a speed of 0.5 take 3 seconds.
    // Depth is left out, as both ends are Vec2.
    Tween::Value(Object(), {.time = glm::distance(_fromX, _toX) / speed,
                            .delay = delay,
                            .ease = ease,
                            .onStart = "OnFly_Start",
                            .onUpdate = "OnFly_Update",
                            .onComplete = onComplete});
}

void Scarecrow_Bird::SetSit(float delay) {
    _birdState = BIRD_STATE::fly_sit;
    // Already on the perch, it settles at once and the delay is not used.
    if (_transform->Position() == GetPosSit()) {
        OnFlySit_Complete();
    } else {
        Fly(GetPosSit(), delay, kReturnSpeed, TweenEase::linear, "OnFlySit_Complete");
    }
}

void Scarecrow_Bird::SetAway(float delay, int sign) {
    // Set before the delay runs, so a fright during the wait is ignored as well.
    _birdState = BIRD_STATE::fly_away;
    Fly(GetPosFly(sign), delay, kFleeSpeed, TweenEase::linear, "OnFlyAway_Complete");
}

void Scarecrow_Bird::Scared() {
    if (!_isCollectComplete || _birdState == BIRD_STATE::fly_away || _birdState == BIRD_STATE::away) return;
    if (_birdState != BIRD_STATE::fly_sit) {
        // Perched birds leave to a random side. One flying home turns back the way it came, and
        // only near the perch: at 0.3 it flees, at 0.5 it flies on.
        SetAway(0, Helper::GetSignRnd());
    } else if (glm::distance(Vec2(_transform->Position()), _toX) <= kScareDistance) {
        SetAway(0, -GetCurDir());
    }
}

void Scarecrow_Bird::AnimSit() {
    // Hands itself over as the callback, so that sitting goes on until another animation is
    // played.
    _pluginSkeleton->Play({this, &Scarecrow_Bird::AnimSit}, {"sit"});
}

Vec3 Scarecrow_Bird::GetPosSit() const {
    return _objectTransformer->GetInfo(ObjectTransformer::TRANSFORMER_TYPE::position, kPlacedPose)->ValueGlobal();
}

Vec3 Scarecrow_Bird::GetPosFly(int sign) const {
    _objectSize->ReInit();
    // The height is drawn anew for each flight, while the depth stays that of the perch.
    return {OffScreenX(*_objectSize, static_cast<float>(sign)), Random::Range(kAwayHeight), GetPosSit().z};
}

void Scarecrow_Bird::setCollect_Complete() {
    SetTouchable(true);
    if (_scarecrow->IsCollectComplete()) {
        SetSit(kFirstFlightDelay);
    } else {
        SetAway(kFirstFlightDelay, Helper::GetSignRnd());
    }
}

void Scarecrow_Bird::OnFly_Start() {
    const Vec2 scale = _transformDirection->LocalScale();
    // The absolute value drops the old facing first; multiplying a mirrored scale by the sign
    // would flip it the wrong way.
    _transformDirection->SetLocalScaleXY({std::abs(scale.x) * Sign(_toX.x - _fromX.x), scale.y});
    _pluginSkeleton->Play({"fly"});
}

void Scarecrow_Bird::OnFlySit_Complete() {
    // If the scarecrow is moving when the bird arrives, it leaves again without perching.
    if (_scarecrow->PluginSkeleton()->GetPlayKey() != "idle") {
        SetAway(0, Helper::GetSignRnd());
        return;
    }
    _birdState = BIRD_STATE::sit;
    AnimSit();
}

void Scarecrow_Bird::OnFlyAway_Complete() {
    _pluginSkeleton->Stop();
    _birdState = BIRD_STATE::away;
    const float delay = Random::Range(kAwayTime);
    if (_scarecrow->IsCollectComplete()) {
        SetSit(delay);
    } else {
        // A hop that stays out of the view, after which it looks again.
        SetAway(delay, GetCurDir());
    }
}

}  // namespace hayloft
