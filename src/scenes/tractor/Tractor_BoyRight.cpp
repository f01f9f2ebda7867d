/*
 * A tap starts a dig, and the end of its animation makes a vegetable grow. _isGrow spans the time
 * between the two, and eating is switched off for just as long.
 */
#include "scenes/tractor/Tractor_BoyRight.h"

#include "audio/AudioController.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/reflect/Type.h"
#include "puzzle/eating/Puzzle_ObjectPlugin_Eating.h"
#include "scenes/tractor/Tractor_VeggiesController.h"

namespace hayloft {

void Tractor_BoyRight::Describe(Type<Tractor_BoyRight>& type) {
    type.Base<Tractor_Boy>();
    type.Field("_particleMud", &Tractor_BoyRight::_particleMud).Required();
    type.Field("_veggiesController", &Tractor_BoyRight::_veggiesController).Required();
    type.Field("_puginEating", &Tractor_BoyRight::_puginEating).OrOwn().Required();
}

void Tractor_BoyRight::init() {
    _pluginSkeleton->OnSkeletonAnim_TouchDown = {this, &Tractor_BoyRight::OnSkeletonAnim_TouchDown};
    _pluginSkeleton->OnSkeletonAnim_AnimationComplete.Add(this, &Tractor_BoyRight::OnSkeletonAnim_AnimationComplete);
}

std::optional<AnimKeys> Tractor_BoyRight::OnSkeletonAnim_TouchDown(AnimKeys keys) {
    // A second tap during the dig returns no keys and starts neither sound nor mud, so one dig
    // leads to one Grow.
    if (_isGrow) return std::nullopt;
    AudioController::Instance().PlaySound(SOUND_TYPE::Common_shovel);
    _isGrow = true;
    _particleMud->Play();
    // A bite would cut the dig short, and it would never complete.
    _puginEating->SetActive(false);
    return keys;
}

void Tractor_BoyRight::OnSkeletonAnim_AnimationComplete() {
    // Other animations report their end here too. Without this test one of them could call Grow
    // with no dig before it.
    if (_pluginSkeleton->GetCompleteKey() != "tap") return;
    _isGrow = false;
    _puginEating->SetActive(true);
    _veggiesController->Grow();
}

}  // namespace hayloft
