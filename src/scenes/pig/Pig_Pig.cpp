/*
 * Turns taps into jumps and brushing into cleaning, with the dirt itself kept by the mud spots. A
 * tap first checks for a spot with room; the dirt is added on landing, so the pig stays as it was
 * while in the air.
 */
#include "scenes/pig/Pig_Pig.h"

#include "motion/Object_Jelly.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/reflect/Type.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_Jump.h"
#include "scenes/pig/Pig_PigMuds.h"

namespace hayloft {
namespace {

constexpr float kDirtPerJump = 1;

}  // namespace

void Pig_Pig::Describe(Type<Pig_Pig>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_particleMud", &Pig_Pig::_particleMud);
    type.Field("_muds", &Pig_Pig::_muds).OrOwn().Required();
}

void Pig_Pig::init() {
    _pluginJump = GetPlugin<Puzzle_ObjectPlugin_Jump>();
    _pluginSkeleton->OnSkeletonAnim_TouchDown = {this, &Pig_Pig::OnSkeletonAnim_TouchDown};
    _muds->Init();
}

void Pig_Pig::onTouch_Down(const Touches&) {
    if (_muds->Check(kDirtPerJump)) {
        _pluginJump->Jump({this, &Pig_Pig::OnJump_Complete});
    } else {
        _jelly->Play();
    }
}

void Pig_Pig::OnJump_Complete() {
    _muds->Change(kDirtPerJump);
    if (_particleMud) _particleMud->Play();
}

bool Pig_Pig::SetCleaning(float amount) {
    // Brushing is dirt with the sign turned: 0.3 cleaned is a change of -0.3.
    if (!_muds->Change(-amount)) return false;
    // Starts from idle only, so repeated strokes don't restart "clean".
    if (_pluginSkeleton->GetPlayKey() == "idle") _pluginSkeleton->Play({"clean", "idle"});
    return true;
}

}  // namespace hayloft
