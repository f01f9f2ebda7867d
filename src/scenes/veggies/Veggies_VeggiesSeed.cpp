/*
 * Drives the seed through a chain of callbacks: a delayed appearance, a pulse that waits for a
 * tap, a jump, and a hiding whose end sows the bed. Touch is switched on when the appearance ends
 * and off again by the tap, so one Show leads to at most one sowing. Init has to come before Show,
 * since it stores the vegetable and prepares the animation, the touch object and the jump's
 * callback.
 */
#include "scenes/veggies/Veggies_VeggiesSeed.h"

#include "audio/AudioController.h"
#include "motion/ObjectAnimation.h"
#include "motion/Shakes.h"
#include "platform/reflect/Type.h"
#include "platform/scene/Random.h"
#include "scenes/shared/Idioms.h"
#include "scenes/veggies/Veggies_Veggies.h"

namespace hayloft {
namespace {

constexpr Vec2 kShowDelay{1, 4};
constexpr Vec2 kPulseTime{2, 4};
constexpr Vec2 kPulseSize{0.03f, 0.06f};

}  // namespace

void Veggies_VeggiesSeed::Describe(Type<Veggies_VeggiesSeed>& type) {
    type.Field("_transform", &Veggies_VeggiesSeed::_transform).OrOwn();
    type.Field("_objectAnimation", &Veggies_VeggiesSeed::_objectAnimation).OrOwn().Required();
    type.Field("_touchObject", &Veggies_VeggiesSeed::_touchObject).OrOwn().Required();
    type.Field("_shakePosition", &Veggies_VeggiesSeed::_shakePosition).Required();
    type.Field("_shakeScale", &Veggies_VeggiesSeed::_shakeScale).Required();
}

void Veggies_VeggiesSeed::Init(Veggies_Veggies* veggies) {
    _veggies = veggies;
    _shakePosition->OnShake_Complete = {this, &Veggies_VeggiesSeed::OnJump_Complete};
    _objectAnimation->Init();
    _touchObject->Init();
}

void Veggies_VeggiesSeed::Show() {
    _objectAnimation->SetParam(VISIBLE_STATE::show, Random::Range(kShowDelay));
    _objectAnimation->Show({this, &Veggies_VeggiesSeed::OnShow_Start}, {this, &Veggies_VeggiesSeed::OnShow_Complete});
}

void Veggies_VeggiesSeed::OnShow_Start() {
    AudioController::Instance().PlaySound(SOUND_TYPE::Common_seed);
}

void Veggies_VeggiesSeed::OnShow_Complete() {
    Sway(*_shakeScale, kPulseTime, kPulseSize);
    _touchObject->SetTouchable(true);
}

void Veggies_VeggiesSeed::OnTouch_Down(TouchObject*, const Touches&) {
    AudioController::Instance().PlaySound(SOUND_TYPE::Common_bell);
    // Touch goes off before the jump starts, so a second tap cannot restart the jump or sow twice.
    _touchObject->SetTouchable(false);
    _shakeScale->Stop();
    _shakePosition->Play();
}

void Veggies_VeggiesSeed::OnJump_Complete() {
    _objectAnimation->Hide({this, &Veggies_VeggiesSeed::OnHide_Complete});
}

// The bed counts as sown only from here. Water poured during the jump or the hiding is still
// refused by Veggies_Veggies::Watering.
void Veggies_VeggiesSeed::OnHide_Complete() {
    _veggies->Seeds();
}

}  // namespace hayloft
