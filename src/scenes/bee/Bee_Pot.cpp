/*
 * Takes the pot through its cycle by a chain of completion callbacks. A pour opens the lid, its
 * end closes the lid, and the closed lid either clinks or, once the pot is full, starts the trip.
 * The stars and the honey's wobble follow together, then the reset, the steam, a pause and the
 * return. AddHoney does not check for room itself, so CheckAddHoney has to be asked first.
 */
#include "scenes/bee/Bee_Pot.h"

#include "audio/AudioController.h"
#include "motion/ExtPaticleSystem.h"
#include "motion/ObjectAnimator.h"
#include "motion/ObjectTransformer.h"
#include "motion/Object_Jelly.h"
#include "platform/reflect/Type.h"
#include "scenes/bee/Bee_Bee.h"
#include "scenes/bee/Bee_PotHoney.h"

namespace hayloft {
namespace {

// Of a potful.
constexpr float kPour = 0.25f;
constexpr float kComeBackDelay = 1;

}  // namespace

void Bee_PotCap::Describe(Type<Bee_PotCap>& type) {
    type.Field("_objectAnimation", &Bee_PotCap::_objectAnimation).OrOwn().Required();
}

void Bee_Pot::Describe(Type<Bee_Pot>& type) {
    type.Base<Bee_Host>();
    type.Field("_objectAnimation", &Bee_Pot::_objectAnimation).Required();
    type.Field("_cap", &Bee_Pot::_cap).Required();
    type.Field("_honey", &Bee_Pot::_honey).Required();
    type.Field("_extPaticleStars", &Bee_Pot::_extPaticleStars).Required();
    type.Field("_extPaticleSteam", &Bee_Pot::_extPaticleSteam).Required();
    type.Field("_jellyHoney", &Bee_Pot::_jellyHoney).Required();
    type.Field("_animator", &Bee_Pot::_animator).OrOwn().Required();
    type.Field("_animatorPath", &Bee_Pot::_animatorPath).Required();
}

void Bee_Pot::init() {
    _animator->Init(_objectTransformer);
    _cap->Init();
    _honey->OnHoney_AddComplete = {this, &Bee_Pot::OnHoney_AddComplete};
    _honey->Init();
}

void Bee_Pot::onTouch_Down(const Touches&) {
    _jelly->Play();
    SendBeeOn();
}

bool Bee_Pot::CheckAddHoney() const {
    // Looks at the level being poured toward, not the one that shows. During the fourth pour that
    // is already 1, so a fifth is refused while the honey is still rising.
    return IsCollectComplete() && _honey->NeedProgress() < 1 &&
           _objectAnimation->AnimationState() == ANIMATION_STATE::show;
}

void Bee_Pot::AddHoney(float time) {
    _cap->Open();
    // Quarters add up to exactly 1 in floating point, so the tests against 1 hold after four
    // pours.
    _honey->Add(time, kPour);
}

void Bee_Pot::Clink() {
    _jelly->Play();
    AudioController::Instance().PlaySound(SOUND_TYPE::Common_jar);
}

void Bee_Pot::OnHoney_AddComplete() {
    _cap->Close({this, &Bee_Pot::OnCap_CloseComplete});
}

void Bee_Pot::OnCap_CloseComplete() {
    // Pours that finish one by one leave 0.25, 0.5 and 0.75, which only clink, and the fourth goes
    // on to the trip.
    if (_honey->CurProgress() < 1) {
        Clink();
        return;
    }
    SetTouchable(false);
    // Even one that has not landed yet.
    if (_bee) _bee->SendMoveComplete();
    _animator->Play(_animatorPath, {this, &Bee_Pot::OnPot_AnimatorComplete});
}

void Bee_Pot::OnPot_AnimatorComplete() {
    AudioController::Instance().PlaySound(SOUND_TYPE::Common_bell);
    _extPaticleStars->Play({this, &Bee_Pot::OnPot_ParticlesComplete});
    _jellyHoney->Play({this, &Bee_Pot::OnPot_JellyHoneyComplete});
}

void Bee_Pot::OnPot_ParticlesComplete() {
    _isHoneyParticlesComplete = true;
    SetSteam();
}

void Bee_Pot::OnPot_JellyHoneyComplete() {
    _isHoneyJellyComplete = true;
    SetSteam();
}

void Bee_Pot::SetSteam() {
    // Both endings call this, in either order. The first one stops here and the second carries on.
    if (!_isHoneyJellyComplete || !_isHoneyParticlesComplete) return;
    // Cleared for the next potful, whose first ending would otherwise pass the test alone.
    _isHoneyJellyComplete = _isHoneyParticlesComplete = false;
    // The pose, the level and the hiding are all dealt with before the steam plays, so the pot
    // that returns is empty and in its place.
    _objectTransformer->Load(kPlacedPose, true);
    _honey->Reset();
    _objectAnimation->SetHide();
    _extPaticleSteam->Play({this, &Bee_Pot::SetShow});
}

void Bee_Pot::SetShow() {
    StartRoutine("OnShow_Delay", OnShow_Delay());
}

Routine Bee_Pot::OnShow_Delay() {
    co_await Seconds(kComeBackDelay);
    _objectAnimation->Show({this, &Bee_Pot::OnPot_ShowComplete});
}

}  // namespace hayloft
