/*
 * Runs one ear through growing, swaying and being pressed. Show hides it and grows it after a
 * delay, and only a grown ear becomes touchable and starts to sway. A press wobbles it and, after
 * _pickDelay, calls OnSpikelet_PickComplete, whose receiver decides whether to call Hide and so
 * start the cycle again.
 */
#include "scenes/scarecrow/Scarecrow_Spikelet.h"

#include "audio/AudioController.h"
#include "common/Helper.h"
#include "motion/ObjectAnimation.h"
#include "motion/ObjectSize.h"
#include "motion/Object_Jelly.h"
#include "motion/Shakes.h"
#include "platform/reflect/Type.h"

namespace hayloft {
namespace {

constexpr Vec2 kRegrowDelay{0.5f, 1.5f};
constexpr Vec2 kSwayTime{5, 10};
constexpr Vec2 kSwayAngle{2, 5};

}  // namespace

void Scarecrow_Spikelet::Describe(Type<Scarecrow_Spikelet>& type) {
    type.Field("_transform", &Scarecrow_Spikelet::_transform).OrOwn();
    type.Field("_objectAnimation", &Scarecrow_Spikelet::_objectAnimation).OrOwn().Required();
    type.Field("_jelly", &Scarecrow_Spikelet::_jelly).Required();
    type.Field("_shakeRotation", &Scarecrow_Spikelet::_shakeRotation).Required();
    type.Field("_objectSize", &Scarecrow_Spikelet::_objectSize).OrOwn().Required();
    type.Field("_pickDelay", &Scarecrow_Spikelet::_pickDelay);
}

void Scarecrow_Spikelet::Init() {
    _isTouchable = false;
    _objectAnimation->Init();
}

void Scarecrow_Spikelet::Show(float delay) {
    AudioController::Instance().PlaySound(SOUND_TYPE::Common_grass, delay);
    // Sway and wobble are stopped before the ear is hidden and grown anew; the sway starts again
    // in OnShow_Complete.
    _shakeRotation->Stop();
    _jelly->Stop();
    _objectAnimation->SetHide();
    _objectAnimation->SetParam(VISIBLE_STATE::show, delay);
    _objectAnimation->Show({this, &Scarecrow_Spikelet::OnShow_Complete});
}

void Scarecrow_Spikelet::Hide() {
    Show(Random::Range(kRegrowDelay));
}

void Scarecrow_Spikelet::OnTouch_Down() {
    AudioController::Instance().PlaySound(SOUND_TYPE::Common_grass);
    // Untouchable until the wobble ends, so that a second press cannot start another pick
    // meanwhile.
    _isTouchable = false;
    _jelly->Play({this, &Scarecrow_Spikelet::OnJelly_Complete});
    StartRoutine("OnPick_Delay", OnPick_Delay());
}

Vec2 Scarecrow_Spikelet::Center() const {
    return _objectSize->GetObjectPosition(0, 0);
}

void Scarecrow_Spikelet::OnShow_Complete(ObjectAnimation*) {
    _isTouchable = true;
    // The random sign on z picks the side to which the ear leans first, so neighbours do not sway
    // in step.
    _shakeRotation->Play({"time", Random::Range(kSwayTime), "amplitude", Random::Range(kSwayAngle), "koeffvalue",
                          Vec3(0, 0, Helper::GetSignRnd())});
}

Routine Scarecrow_Spikelet::OnPick_Delay() {
    co_await Seconds{_pickDelay};
    // This is called even if the finger has been lifted since the press.
    OnSpikelet_PickComplete(this);
}

}  // namespace hayloft
