/*
 * Two counters drive a cycle. Bites run _leftIncreaseCount down to zero, and the end of that
 * growth loads _leftMilkingCount, which makes the udder full. Milkings run that down, and after
 * the last one the bites are refilled and the udder shrinks.
 */
#include "scenes/cow/Cow_CowUdder.h"

#include "motion/Object_Jelly.h"
#include "motion/Shake_Main.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/reflect/Type.h"

namespace hayloft {
namespace {

constexpr float kGrowTime = 0.5f;
constexpr float kShrinkTime = 1;
constexpr float kRestScale = 1;

}  // namespace

void Cow_CowUdder::Describe(Type<Cow_CowUdder>& type) {
    type.Field("_transform", &Cow_CowUdder::_transform).OrOwn().Required();
    type.Field("_particleSystem", &Cow_CowUdder::_particleSystem).Required();
    type.Field("_increaseCount", &Cow_CowUdder::_increaseCount);
    type.Field("_increaseSteep", &Cow_CowUdder::_increaseSteep);
    type.Field("_milkingCount", &Cow_CowUdder::_milkingCount);
    type.Field("_jelly", &Cow_CowUdder::_jelly).Required();
    type.Field("_shaker", &Cow_CowUdder::_shaker).Required();
    type.Handler("OnSet_Complete", &Cow_CowUdder::OnSet_Complete);
}

void Cow_CowUdder::Init() {
    _leftIncreaseCount = _increaseCount;
    _leftMilkingCount = 0;
}

void Cow_CowUdder::Increase() {
    // Between the last bite and the end of its growth the udder is not yet full, so the second
    // test is what turns further bites away.
    if (IsFull() || _leftIncreaseCount <= 0) return;
    --_leftIncreaseCount;
    // With the defaults, nine bites of 0.04 take a scale of 1 to 1.36 at the most.
    Set(kGrowTime, _transform->LocalScale().x + _increaseSteep, TweenEase::easeInOutSine);
}

bool Cow_CowUdder::Milking() {
    if (!IsFull()) return false;
    --_leftMilkingCount;
    _shaker->Stop();
    _jelly->Play({this, &Cow_CowUdder::OnJelly_Complete});
    _particleSystem->Play();
    return true;
}

void Cow_CowUdder::Set(float time, float k, TweenEase ease) {
    // Raises the flag and reads its old value in one step. Only OnSet_Complete lowers it.
    if (std::exchange(_isSet, true)) return;
    Tween::ScaleTo(Object(), {.x = k, .y = k, .time = time, .ease = ease, .onComplete = "OnSet_Complete"});
}

void Cow_CowUdder::OnSet_Complete() {
    _isSet = false;
    // The shrink ends here too. OnJelly_Complete refills the bites before it starts the shrink, or
    // the udder would be full again as soon as it was small.
    if (_leftIncreaseCount > 0) return;
    _leftMilkingCount = _milkingCount;
    _shaker->Play();
}

void Cow_CowUdder::OnJelly_Complete() {
    if (IsFull()) {
        _shaker->Play();
        return;
    }
    _leftIncreaseCount = _increaseCount;
    Set(kShrinkTime, kRestScale, TweenEase::easeInOutSine);
}

}  // namespace hayloft
