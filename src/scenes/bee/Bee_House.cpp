/*
 * Runs the comb in the window and the presses on the house. The comb's entrance ends by starting
 * its shake, and a press hides it again and gives the finger one from the pool. HoneycombShow
 * brings it back, which Bee_Honeycomb calls once a comb is used up or has fallen, so the two take
 * turns.
 */
#include "scenes/bee/Bee_House.h"

#include "audio/AudioController.h"
#include "common/ObjectPool.h"
#include "motion/ObjectAnimation.h"
#include "motion/Object_Jelly.h"
#include "motion/Shakes.h"
#include "platform/reflect/Type.h"
#include "scenes/bee/Bee_BeesController.h"
#include "scenes/shared/Idioms.h"

namespace hayloft {

void Bee_HouseHoneycomb::Describe(Type<Bee_HouseHoneycomb>& type) {
    type.Field("_transform", &Bee_HouseHoneycomb::_transform).OrOwn();
    type.Field("_objectAnimation", &Bee_HouseHoneycomb::_objectAnimation).OrOwn().Required();
    type.Field("_shakePosition", &Bee_HouseHoneycomb::_shakePosition).Required();
}

void Bee_HouseHoneycomb::Init() {
    _objectAnimation->Init();
}

void Bee_HouseHoneycomb::Show() {
    _objectAnimation->Show({this, &Bee_HouseHoneycomb::OnShow_Complete});
}

void Bee_HouseHoneycomb::Hide() {
    _shakePosition->Stop();
    _objectAnimation->Hide();
}

bool Bee_HouseHoneycomb::IsShownOrShowing() const {
    const ANIMATION_STATE state = _objectAnimation->AnimationState();
    // Counts the entrance too, so a press can take the comb before it has fully appeared.
    return state == ANIMATION_STATE::show || state == ANIMATION_STATE::show_progress;
}

void Bee_HouseHoneycomb::OnShow_Complete(ObjectAnimation* objectAnimation) {
    // A hide that interrupted the show ends here too.
    if (objectAnimation->AnimationState() == ANIMATION_STATE::show) _shakePosition->Play();
}

void Bee_House::Describe(Type<Bee_House>& type) {
    type.Base<Bee_Nest>();
    type.Field("_poolHoneycomb", &Bee_House::_poolHoneycomb).Required();
    type.Field("_houseHoneycomb", &Bee_House::_houseHoneycomb).Required();
}

void Bee_House::init() {
    // The base starts the clock that spaces out the bees, so it has to run as well.
    Bee_Nest::init();
    _beesController->Init();
    _houseHoneycomb->Init();
}

void Bee_House::onTouch_Down(const Touches& touches) {
    // With no comb in the window, the press still does everything below this block.
    if (_houseHoneycomb->IsShownOrShowing()) {
        AudioController::Instance().PlaySound(SOUND_TYPE::Common_take_item);
        HandItemToFinger(_poolHoneycomb, touches);
        _houseHoneycomb->Hide();
    }
    LetBeeOut();
    _jelly->Play();
    SendBeeOn();
}

}  // namespace hayloft
