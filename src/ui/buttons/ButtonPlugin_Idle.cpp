/*
 * Play, Stop and SetParam all go through ShakesOf, which picks the shakes a call reaches.
 */
#include "ui/buttons/ButtonPlugin_Idle.h"

#include "platform/reflect/Type.h"

namespace hayloft {

void ButtonPlugin_Idle::Describe(Type<ButtonPlugin_Idle>& type) {
    type.Base<ButtonPlugin>();
    type.Field("_shaker", &ButtonPlugin_Idle::_shaker);
}

void ButtonPlugin_Idle::Play(const std::type_info* type) {
    // Only starting depends on _isEnable: a disabled plug-in can still be stopped or given new
    // parameters.
    if (!_isEnable) return;
    for (Shake_Main* shake : ShakesOf(type)) shake->Play();
}

void ButtonPlugin_Idle::Stop(float speed, const std::type_info* type) {
    for (Shake_Main* shake : ShakesOf(type)) shake->Stop(speed);
}

void ButtonPlugin_Idle::SetParam(const std::type_info* type, const Shake_Main::Args& args) {
    for (Shake_Main* shake : ShakesOf(type)) shake->SetParams(args);
}

std::vector<Shake_Main*> ButtonPlugin_Idle::ShakesOf(const std::type_info* type) const {
    std::vector<Shake_Main*> shakes;
    for (Shake_Main* shake : _shaker) {
        // Empty slots are skipped. typeid of the object gives its dynamic class, so a class
        // derived from the requested one does not match.
        if (shake && (!type || typeid(*shake) == *type)) shakes.push_back(shake);
    }
    return shakes;
}

}  // namespace hayloft
