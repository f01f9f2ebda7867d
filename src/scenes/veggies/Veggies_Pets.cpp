/*
 * Ties a pet's hop to its tap animation. The skeleton plugin first asks whether the tap may play,
 * then reports the start of the animation; if its key is "tap", the position shake begins, and the
 * end of that shake sets off the wobble.
 */
#include "scenes/veggies/Veggies_Pets.h"

#include "motion/ObjectPosition.h"
#include "motion/Object_Jelly.h"
#include "motion/Shakes.h"
#include "platform/reflect/Type.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_Jump.h"

namespace hayloft {

void Veggies_Pet::Describe(Type<Veggies_Pet>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_shakePosition", &Veggies_Pet::_shakePosition).Required();
}

void Veggies_Pet::init() {
    _shakePosition->OnShake_Complete = {this, [this] { _jelly->Play(); }};
    _pluginSkeleton->OnSkeletonAnim_TouchDown = {this, &Veggies_Pet::OnSkeletonAnim_TouchDown};
    _pluginSkeleton->OnSkeletonAnim_AnimationStart.Add(this, &Veggies_Pet::OnSkeletonAnim_AnimationStart);
}

std::optional<AnimKeys> Veggies_Pet::OnSkeletonAnim_TouchDown(AnimKeys keys) {
    // Refused during a hop, so that a new tap animation cannot start the shake again in mid-air.
    if (_shakePosition->ShakeState() == Shake_Main::SHAKE_STATE::play) return std::nullopt;
    return keys;
}

void Veggies_Pet::OnSkeletonAnim_AnimationStart() {
    const TrackEntryPtr& started = _pluginSkeleton->StartTrackEntry();
    if (_pluginSkeleton->GetKey(started) == "tap") Hop(*_shakePosition, HopTime(*started));
}

void Veggies_Cat::Describe(Type<Veggies_Cat>& type) {
    type.Base<Veggies_Pet>();
    type.Field("_objectPosition", &Veggies_Cat::_objectPosition).OrOwn().Required();
}

void Veggies_Cat::init() {
    _objectPosition->Init();
    _transform->SetPosition(_objectPosition->ShowPos());
    // This override replaces the pet's init, so without the call the cat would have no hop and no
    // wobble on landing.
    Veggies_Pet::init();
}

}  // namespace hayloft
