/*
 * Tracks how far a vegetable is eaten as an index into _parts. SetEat moves it on by one until it
 * equals the number of parts, and from then on bites and presses have no effect.
 */
#include "scenes/insects/Insects_Vegetable.h"

#include "audio/AudioController.h"
#include "common/Helper.h"
#include "motion/ObjectSize.h"
#include "motion/Object_Jelly.h"
#include "platform/reflect/Type.h"
#include "platform/scene/Random.h"
#include "scenes/insects/Insects_VegetablePart.h"

namespace hayloft {

void Insects_Vegetable::Describe(Type<Insects_Vegetable>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_parts", &Insects_Vegetable::_parts).Required();
}

void Insects_Vegetable::SetPart(int id) {
    _partId = id;
    // With three parts, an id of 3 matches none of them, so all are switched off.
    for (int i = 0; i < std::ssize(_parts); ++i) _parts[i]->SetActive(i == id);
}

void Insects_Vegetable::SetEat() {
    // Two pests may both have been biting at the last stage.
    if (IsEatingComplete()) return;
    SetPart(_partId + 1);
    if (!IsEatingComplete()) _jelly->Play();
}

float Insects_Vegetable::GetEatingPosX() {
    // Measured anew, since another stage may be showing by now.
    _objectSize->ReInit();
    // A width of 2 gives a stop at most 1 to either side of the centre.
    const float distance = Random::Range(0.0f, _objectSize->Size().x / 2);
    return _transform->Position().x + distance * static_cast<float>(Helper::GetSignRnd());
}

void Insects_Vegetable::onTouch_Down(const Touches&) {
    if (IsEatingComplete()) return;
    AudioController::Instance().PlaySound(SOUND_TYPE::Common_bell);
    _jelly->Play();
}

void Insects_Vegetable::setCollect_Complete() {
    AudioController::Instance().PlaySound(SOUND_TYPE::Common_place);
}

}  // namespace hayloft
