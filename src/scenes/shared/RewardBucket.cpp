/*
 * Turns the bucket once around with a tween that calls back by handler name. _isSpinning is held
 * from the call to Spin until the tween completes, which spans the delay as well.
 */
#include "scenes/shared/RewardBucket.h"

#include "platform/reflect/Type.h"
#include "platform/tween/Tween.h"

namespace hayloft {

void RewardBucket::Describe(Type<RewardBucket>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_transformRotation", &RewardBucket::_transformRotation).Required();
    type.Handler("OnRotataion_Update", &RewardBucket::OnRotataion_Update);
    type.Handler("OnRotataion_Complete", &RewardBucket::OnRotataion_Complete);
}

void RewardBucket::Spin(float delay) {
    constexpr float kSpinTime = 1;
    // The exchange sets the flag and reads its old value, so a repeated call changes nothing.
    if (std::exchange(_isSpinning, true)) return;
    Tween::Value(Object(), {.from = 0,
                            .to = -kFullTurn,
                            .time = kSpinTime,
                            .delay = delay,
                            .ease = TweenEase::easeInOutSine,
                            .onUpdate = "OnRotataion_Update",
                            .onComplete = "OnRotataion_Complete"});
}

void RewardBucket::OnRotataion_Update(float z) {
    _transformRotation->SetLocalAngle(z);
}

void RewardBucket::OnRotataion_Complete() {
    // Cleared before the virtual hook runs, so the hook may call Spin again.
    _isSpinning = false;
    _transformRotation->SetLocalAngle(0);
    OnRotataion_Complete_Virtual();
}

}  // namespace hayloft
