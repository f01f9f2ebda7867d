/*
 * Scales an object in x and y from zero to full size, then runs the caller's action.
 */
#include "scenes/shared/Sprout.h"

#include "platform/reflect/Type.h"
#include "platform/tween/Tween.h"

namespace hayloft {

void Sprout::Describe(Type<Sprout>& type) {
    type.Field("_transform", &Sprout::_transform).OrOwn().Required();
    type.Handler("OnGrow_Update", &Sprout::OnGrow_Update);
    type.Handler("OnGrow_Complete", &Sprout::OnGrow_Complete);
}

void Sprout::Grow(float delay, Action onActionComplete) {
    constexpr float kGrowTime = 0.5f;
    _onActionComplete = std::move(onActionComplete);
    // Applied directly, so that the object is already gone during the delay.
    OnGrow_Update(0);
    // Must precede the new tween: an earlier growth left running would complete first and use up
    // the new action.
    StopTweens();
    Tween::Value(Object(), {.time = kGrowTime,
                            .delay = delay,
                            .ease = TweenEase::easeOutBack,
                            .onUpdate = "OnGrow_Update",
                            .onComplete = "OnGrow_Complete"});
}

void Sprout::StopTweens() {
    Tween::Stop(Object());
}

void Sprout::OnGrow_Update(float t) {
    _transform->SetLocalScale({t, t, 1});
}

}  // namespace hayloft
