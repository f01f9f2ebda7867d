/*
 * Plays a looping idle from the start, and on a click a random tap animation once with a random
 * idle after it.
 */
#include "ui/buttons/ButtonPlugin_Anim.h"

#include "common/Helper.h"
#include "platform/reflect/Type.h"

namespace hayloft {

void ButtonPlugin_Anim::Describe(Type<ButtonPlugin_Anim>& type) {
    type.Base<ButtonPlugin>();
    type.Field("_skeletonAnimation", &ButtonPlugin_Anim::_skeletonAnimation).OrOwn();
    type.Field("_idls", &ButtonPlugin_Anim::_idls);
    type.Field("_taps", &ButtonPlugin_Anim::_taps);
}

void ButtonPlugin_Anim::OnClick() {
    if (!_skeletonAnimation) return;
    const std::string tap = GetAnim(_taps);
    const std::string idle = GetAnim(_idls);
    if (!tap.empty()) {
        _skeletonAnimation->SetAnimation(tap, false);
        // Queued behind the tap rather than set, which would cut the tap off.
        if (!idle.empty()) _skeletonAnimation->AddAnimation(idle, true);
    } else if (!idle.empty()) {
        // With no tap to play, a click still switches to a freshly drawn idle.
        _skeletonAnimation->SetAnimation(idle, true);
    }
}

std::string ButtonPlugin_Anim::GetAnim(const std::vector<std::string>& anims) {
    return Helper::GetListRnd(anims);
}

void ButtonPlugin_Anim::Init_Virtual() {
    if (_skeletonAnimation) _skeletonAnimation->SetAnimation(GetAnim(_idls), true);
}

}  // namespace hayloft
