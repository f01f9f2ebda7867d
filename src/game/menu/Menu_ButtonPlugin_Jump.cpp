/*
 * Makes a button hop, either when one of the listed skeleton animations starts or, if none are
 * listed, at a click. Both ways end in Hop, which plays the position shake; when that completes,
 * OnJump_Complete sets off the wobble. The skeleton and the jelly are optional, the shake is not.
 */
#include "game/menu/Menu_ButtonPlugin_Jump.h"

#include "motion/Object_Jelly.h"
#include "motion/Shakes.h"
#include "platform/reflect/Type.h"
#include "platform/scene/Random.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace hayloft {

void Menu_ButtonPlugin_Jump::Describe(Type<Menu_ButtonPlugin_Jump>& type) {
    type.Base<ButtonPlugin>();
    type.Field("_skeletonAnimation", &Menu_ButtonPlugin_Jump::_skeletonAnimation);
    type.Field("_shakePosition", &Menu_ButtonPlugin_Jump::_shakePosition).Required();
    type.Field("_jelly", &Menu_ButtonPlugin_Jump::_jelly);
    type.Field("_amplitudeRange", &Menu_ButtonPlugin_Jump::_amplitudeRange);
    type.Field("_usingTimeAnim", &Menu_ButtonPlugin_Jump::_usingTimeAnim);
    type.Field("_timeRange", &Menu_ButtonPlugin_Jump::_timeRange);
    type.Field("_jumps", &Menu_ButtonPlugin_Jump::_jumps);
}

void Menu_ButtonPlugin_Jump::Init_Virtual() {
    if (_skeletonAnimation) _skeletonAnimation->Started.Add(this, &Menu_ButtonPlugin_Jump::OnAnimation_Start);
    _shakePosition->OnShake_Complete = {this, &Menu_ButtonPlugin_Jump::OnJump_Complete};
}

void Menu_ButtonPlugin_Jump::OnAnimation_Start(const TrackEntryPtr& trackEntry) {
    // An empty list matches no animation, which leaves the hop to OnClick.
    if (std::ranges::find(_jumps, trackEntry->Name()) == _jumps.end()) return;
    // The length of the played section: one from 0.2 to 0.9 gives a hop of 0.7.
    Hop(_usingTimeAnim ? trackEntry->AnimationEnd() - trackEntry->AnimationStart() : Random::Range(_timeRange));
}

void Menu_ButtonPlugin_Jump::OnClick() {
    if (_jumps.empty()) Hop(Random::Range(_timeRange));
}

void Menu_ButtonPlugin_Jump::Hop(float time) {
    // Play takes its settings as pairs of a name and a value.
    _shakePosition->Play({"time", time, "amplitude", Random::Range(_amplitudeRange)});
}

void Menu_ButtonPlugin_Jump::OnJump_Complete() {
    if (_jelly) _jelly->Play();
}

}  // namespace hayloft
