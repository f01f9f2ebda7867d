/*
 * The tractor leaves when two conditions hold: all its parts are collected and the truck is full.
 * Either may come last, so both callbacks lead to Hide, which tests the two. The end of the drive
 * out clears the truck and starts the drive back at once. Each stage is passed on to the parts,
 * and during a drive they are also told the distance of every step.
 */
#include "scenes/tractor/Tractor_Tractor.h"

#include "audio/AudioController.h"
#include "motion/ObjectAnimation.h"
#include "motion/ObjectAnimation_EnginePosition.h"
#include "platform/reflect/Type.h"

namespace hayloft {
namespace {

constexpr SOUND_TYPE kMotor = SOUND_TYPE::Common_tractor_move;
// Seconds in which the motor is lost in the distance or comes out of it, and in which it is switched off.
constexpr float kDistanceFadeTime = 1;
constexpr float kArrivalFadeTime = 0.5f;

}  // namespace

void Tractor_Tractor::Describe(Type<Tractor_Tractor>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_objectAnimation", &Tractor_Tractor::_objectAnimation).OrOwn().Required();
    type.Field("_truck", &Tractor_Tractor::_truck).Required();
    type.Field("_parts", &Tractor_Tractor::_parts).Required();
}

void Tractor_Tractor::init() {
    _objectAnimation->Init();
    auto* engine = _objectAnimation->GetEngine<ObjectAnimation_EnginePosition>();
    engine->OnAnimationEngine_Update = {this, &Tractor_Tractor::OnAnimationPosition_Update};
    _truck->OnTractorTruck_CollectComplete = {this, &Tractor_Tractor::OnTruck_CollectComplete};
    for (Tractor_TractorPart* part : _parts) {
        part->OnObject_CollectComplete.Add(this, &Tractor_Tractor::OnPart_CollectComplete);
    }
}

// A call through a member pointer still picks the override, so the cabin's own Hide runs when the
// base's Hide is passed.
void Tractor_Tractor::TellParts(void (Tractor_TractorPart::*step)()) const {
    for (Tractor_TractorPart* part : _parts) (part->*step)();
}

void Tractor_Tractor::OnPart_CollectComplete() {
    // Each part reports here when it is collected, and only the report that finds all of them done
    // goes further.
    if (!std::ranges::all_of(_parts, &Puzzle_Object::IsCollectComplete)) return;
    _isCollectComplete = true;
    Hide();
}

void Tractor_Tractor::Hide() {
    if (!_isCollectComplete || !_truck->IsFull()) return;
    AudioController::Instance().PlaySound(SOUND_TYPE::Common_tractor);
    // Steps are measured from here. A point left from an earlier drive could give the first step a
    // false distance.
    _posPrev = _transform->Position();
    TellParts(&Tractor_TractorPart::Hide);
    _objectAnimation->Hide({this, &Tractor_Tractor::OnHide_Start}, {this, &Tractor_Tractor::OnHide_Complete});
}

void Tractor_Tractor::OnHide_Start() {
    // A load taken on the way back cuts that drive short, with its motor still running.
    AudioController::Instance().StopSound(kMotor, 0);
    AudioController::Instance().PlaySoundLoop(kMotor, 0);
    TellParts(&Tractor_TractorPart::OnHide_Start);
}

void Tractor_Tractor::OnHide_Complete() {
    AudioController::Instance().StopSound(kMotor, kDistanceFadeTime);
    // The load is cleared at the far end, before Show starts the way back.
    _truck->Clear();
    TellParts(&Tractor_TractorPart::OnHide_Complete);
    Show();
}

void Tractor_Tractor::Show() {
    _posPrev = _transform->Position();
    TellParts(&Tractor_TractorPart::Show);
    _objectAnimation->Show({this, &Tractor_Tractor::OnShow_Start}, {this, &Tractor_Tractor::OnShow_Complete});
}

void Tractor_Tractor::OnShow_Start() {
    // The motor fades in over a second here, while on the way out it starts at full volume.
    AudioController::Instance().PlaySoundLoop(kMotor, kDistanceFadeTime);
    TellParts(&Tractor_TractorPart::OnShow_Start);
}

void Tractor_Tractor::OnShow_Complete() {
    AudioController::Instance().StopSound(kMotor, kArrivalFadeTime);
    TellParts(&Tractor_TractorPart::OnShow_Complete);
}

void Tractor_Tractor::OnAnimationPosition_Update() {
    const Vec2 position = _transform->Position();
    // The exchange stores the new position and returns the old one. A step from x 2 to x 2.5 gives
    // 0.5, and so does the step back, since a distance has no sign.
    const float distance = glm::distance(position, std::exchange(_posPrev, position));
    for (Tractor_TractorPart* part : _parts) part->OnMove_Update(distance);
}

}  // namespace hayloft
