/*
 * Runs the watering round. A tap, or the collecting of the can, picks a point and sends her there,
 * and on arrival a routine waters every bed in _veggies for a random time. SetAtWork shuts out
 * taps and food from the start of the walk until the watering ends, so that a tap cannot start a
 * second round within the first.
 */
#include "scenes/veggies/Veggies_Girl.h"

#include "platform/content/ContentCheck.h"
#include "platform/reflect/Type.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "puzzle/eating/Puzzle_ObjectPlugin_Eating.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_Move.h"
#include "scenes/veggies/Veggies_Veggies.h"
#include "scenes/veggies/Veggies_Wateringcan.h"

namespace hayloft {
namespace {

constexpr int kFirstWaterPoint = 1;
constexpr float kWalkSpeed = 0.5f;
constexpr Vec2 kWateringTime{2, 4};

}  // namespace

void Veggies_Girl::Describe(Type<Veggies_Girl>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_wateringcan", &Veggies_Girl::_wateringcan).Required();
    type.Field("_waterPoints", &Veggies_Girl::_waterPoints);
    type.Field("_veggies", &Veggies_Girl::_veggies).Required();
}

void Veggies_Girl::Check(ContentCheck& check) const {
    Puzzle_Object::Check(check);
    check.Require(_waterPoints.size() >= 2, "_waterPoints", "she needs at least two to walk between");
}

void Veggies_Girl::init() {
    _pluginMove = GetPlugin<Puzzle_ObjectPlugin_Move>();
    _pluginEating = GetPlugin<Puzzle_ObjectPlugin_Eating>();
    _pluginSkeleton->OnSkeletonAnim_TouchDown = {this, &Veggies_Girl::OnSkeletonAnim_TouchDown};
    _wateringcan->OnObject_CollectComplete.Add(this, &Veggies_Girl::OnWateringcan_CollectComplete);
}

std::optional<AnimKeys> Veggies_Girl::OnSkeletonAnim_TouchDown(AnimKeys keys) {
    // Once she has the can, a tap means a walk, so the tap's own animation is dropped.
    if (_wateringcan->IsCollectComplete()) return std::nullopt;
    return keys;
}

void Veggies_Girl::onTouch_Down(const Touches&) {
    // The can's collect callback comes through here too, so it starts a walk only if the can
    // already counts as collected.
    if (!_wateringcan->IsCollectComplete()) return;
    SetAtWork(true);
    _waterPointId = NextWaterPoint();
    _pluginMove->Move(_waterPoints[_waterPointId], kWalkSpeed, 0, TweenEase::linear,
                      {this, &Veggies_Girl::OnMove_Start}, {this, &Veggies_Girl::OnMove_Complete});
}

int Veggies_Girl::NextWaterPoint() const {
    // Check asks for at least two points, so index 1 exists.
    if (_waterPointId == kNoPoint) return kFirstWaterPoint;
    const int count = static_cast<int>(_waterPoints.size());
    // With 4 points and the last at 2, steps of 1, 2 and 3 lead to 3, 0 and 1. The step starts at
    // 1, since 0 would keep her where she is.
    return (_waterPointId + Random::Range(1, count)) % count;
}

void Veggies_Girl::SetAtWork(bool flag) {
    _pluginEating->SetActive(!flag);
    SetTouchable(!flag);
}

void Veggies_Girl::OnMove_Start() {
    _pluginSkeleton->Play({"move"});
}

void Veggies_Girl::OnMove_Complete() {
    _pluginSkeleton->Play({"dry_start", "dry_loop"});
    StartRoutine("OnDry_Delay", OnDry_Delay());
}

Routine Veggies_Girl::OnDry_Delay() {
    float timeLeft = Random::Range(kWateringTime);
    _wateringcan->Watering(true);
    // In every frame, so that a bed that is sown meanwhile gets its share.
    while (timeLeft > 0) {
        for (Veggies_Veggies* bed : _veggies) bed->Watering();
        // The time may run below zero: with 0.01 left the beds are watered once more, and a frame
        // of 0.016 ends the loop at -0.006.
        timeLeft -= Time::Delta();
        co_await NextFrame();
    }
    _wateringcan->Watering(false);
    _pluginSkeleton->Play({"dry_complete", "idle"});
    SetAtWork(false);
}

}  // namespace hayloft
