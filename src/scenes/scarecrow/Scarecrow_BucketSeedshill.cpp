/*
 * Keeps the number of seeds and the height of the hill, which Add brings together with a tween.
 * The height is a share from 0 to 1 between the two local Y values, and is read back from the
 * transform instead of being stored.
 */
#include "scenes/scarecrow/Scarecrow_BucketSeedshill.h"

#include "platform/reflect/Type.h"
#include "platform/tween/Tween.h"

namespace hayloft {
namespace {

// In shares of the full height a second.
constexpr float kRiseSpeed = 0.25f;

}  // namespace

void Scarecrow_BucketSeedshill::Describe(Type<Scarecrow_BucketSeedshill>& type) {
    type.Field("_transform", &Scarecrow_BucketSeedshill::_transform).OrOwn().Required();
    type.Field("_countMax", &Scarecrow_BucketSeedshill::_countMax);
    type.Field("_maxLocalY", &Scarecrow_BucketSeedshill::_maxLocalY);
    type.Handler("OnAdd_Update", &Scarecrow_BucketSeedshill::OnAdd_Update);
    type.Handler("OnAdd_Complete", &Scarecrow_BucketSeedshill::OnAdd_Complete);
}

void Scarecrow_BucketSeedshill::Init() {
    // Must run before the hill is moved, or a raised height would count as empty.
    _minLocalY = _transform->LocalPosition().y;
    OnAdd_Update(0);
}

void Scarecrow_BucketSeedshill::Add() {
    // The count goes up before the rise, so IsFull can be true while the hill is still climbing.
    ++_countCur;
    // Starting from where the hill is now lets a seed that comes during a rise carry on without a
    // jump.
    const float from = Height();
    // Three seeds of five give 0.6; further seeds stay at 1.
    const float to = _countMax == 0 ? 0 : Clamp01(static_cast<float>(_countCur) / static_cast<float>(_countMax));
    Tween::Stop(Object());
    Tween::Value(Object(), {.from = from,
                            .to = to,
                            .time = Tween::Duration(to - from, kRiseSpeed),
                            .ease = TweenEase::easeInOutSine,
                            .onUpdate = "OnAdd_Update",
                            .onComplete = "OnAdd_Complete"});
}

void Scarecrow_BucketSeedshill::Reset() {
    _countCur = 0;
    SetHeight(0);
}

void Scarecrow_BucketSeedshill::SetHeight(float t) {
    Tween::Stop(Object());
    OnAdd_Update(t);
}

float Scarecrow_BucketSeedshill::Height() const {
    // Equal ends would divide by zero.
    if (_maxLocalY == _minLocalY) return 0;
    return Clamp01((_transform->LocalPosition().y - _minLocalY) / (_maxLocalY - _minLocalY));
}

void Scarecrow_BucketSeedshill::OnAdd_Update(float t) {
    _transform->SetLocalPositionXY({_transform->LocalPosition().x, Lerp(_minLocalY, _maxLocalY, t)});
}

}  // namespace hayloft
