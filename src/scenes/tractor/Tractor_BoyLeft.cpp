/*
 * Puts each fruit on the first free point and drops that point from the list. Nothing here puts a
 * point back, so once the list is empty every further fruit is refused.
 */
#include "scenes/tractor/Tractor_BoyLeft.h"

#include "audio/AudioController.h"
#include "platform/reflect/Type.h"

namespace hayloft {

void Tractor_BoyLeft::Describe(Type<Tractor_BoyLeft>& type) {
    type.Base<Tractor_Boy>();
    type.Field("_fruitPoints", &Tractor_BoyLeft::_fruitPoints);
}

void Tractor_BoyLeft::init() {
    _pluginSkeleton->OnSkeletonAnim_TouchDown = {this, &Tractor_BoyLeft::OnSkeletonAnim_TouchDown};
}

bool Tractor_BoyLeft::AddFruit(Tractor_TreeFruit* fruit) {
    if (_fruitPoints.empty()) return false;
    fruit->PutOn(*_fruitPoints.front());
    _fruitPoints.erase(_fruitPoints.begin());
    _pluginSkeleton->Play({"happy", "idle"});
    return true;
}

std::optional<AnimKeys> Tractor_BoyLeft::OnSkeletonAnim_TouchDown(AnimKeys keys) {
    // A tap while "happy" plays gets neither the sound nor any keys.
    if (_pluginSkeleton->GetPlayKey() != "idle") return std::nullopt;
    AudioController::Instance().PlaySound(SOUND_TYPE::Common_barrow);
    return keys;
}

}  // namespace hayloft
