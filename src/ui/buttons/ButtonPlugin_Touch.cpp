/*
 * Presses and releases scale the button's transform by a tween. ScaleTowards stores the target and
 * turns the distance into a duration, SetScale notes the starting scale and starts the tween, and
 * OnTouch_Update blends between the two. The tween calls back by name, so the handler names in
 * Describe must match the strings passed here.
 */
#include "ui/buttons/ButtonPlugin_Touch.h"

#include "platform/content/ContentCheck.h"
#include "platform/reflect/Type.h"
#include "platform/tween/Tween.h"

namespace hayloft {

void ButtonPlugin_Touch::Describe(Type<ButtonPlugin_Touch>& type) {
    type.Base<ButtonPlugin>();
    type.Field("_touchTransform", &ButtonPlugin_Touch::_touchTransform).OrOwn().Required();
    type.Field("_scaleKoeff", &ButtonPlugin_Touch::_scaleKoeff);
    type.Field("_downSpeed", &ButtonPlugin_Touch::_downSpeed);
    type.Field("_upSpeed", &ButtonPlugin_Touch::_upSpeed);
    type.Field("_skinId", &ButtonPlugin_Touch::_skinId);
    type.Field("_skinCount", &ButtonPlugin_Touch::_skinCount);
    type.Handler("OnTouch_Update", &ButtonPlugin_Touch::OnTouch_Update);
    type.Handler("OnTouchIn_Complete", &ButtonPlugin_Touch::OnTouchIn_Complete);
    type.Handler("OnTouchOut_Complete", &ButtonPlugin_Touch::OnTouchOut_Complete);
}

void ButtonPlugin_Touch::Check(ContentCheck& check) const {
    check.Require(_touchTransform == &GetTransform(), "_touchTransform",
                  "its tween reports to its own object, so this plug-in must sit there");
    // ScaleTowards divides by the speeds, so 0 would give no finite duration.
    check.Require(_downSpeed > 0, "_downSpeed", "must be above 0");
    check.Require(_upSpeed > 0, "_upSpeed", "must be above 0");
}

void ButtonPlugin_Touch::OnTouch_Up() {
    // Only a release that follows a press gets through; a repeated one starts no tween.
    if (!std::exchange(_isTouchDown, false)) return;
    ScaleTowards(_scaleStart, _upSpeed, TweenEase::easeOutSine, "OnTouchOut_Complete");
}

void ButtonPlugin_Touch::OnTouch_Down() {
    if (std::exchange(_isTouchDown, true)) return;
    // With _scaleKoeff at 0.1 the target is 1.1 on x and y. The z of 0 plays no part in the
    // distance.
    ScaleTowards({Vec2(1 + _scaleKoeff), 0}, _downSpeed, TweenEase::easeInSine, "OnTouchIn_Complete");
}

void ButtonPlugin_Touch::SetScale(float time, TweenEase easeType, std::string_view oncomplete) {
    // Starting from the present scale keeps a reversal in mid-tween from jumping.
    _scaleFrom = _touchTransform->LocalScale();
    // The previous tween has to end first, or two would write the same scale.
    Tween::Stop(_touchTransform->Object());
    Tween::Value(_touchTransform->Object(),
                 {.time = time, .ease = easeType, .onUpdate = "OnTouch_Update", .onComplete = oncomplete});
}

void ButtonPlugin_Touch::Init_Virtual() {
    _scaleStart = _touchTransform->LocalScale();
}

void ButtonPlugin_Touch::ScaleTowards(Vec3 scale, float speed, TweenEase easeType, std::string_view oncomplete) {
    _scaleTo = scale;
    // From 1 to 1.1 on both axes is a distance of about 0.141, which takes about 0.07 at speed 2.
    // A swell cut short has less way to go back and so returns sooner.
    const float time = glm::distance(Vec2(_touchTransform->LocalScale()), Vec2(_scaleTo)) / speed;
    // Already there: a tween that was started for the other direction must not carry it off.
    if (time == 0) return Tween::Stop(_touchTransform->Object());
    SetScale(time, easeType, oncomplete);
}

void ButtonPlugin_Touch::OnTouch_Update(float progress) {
    _touchTransform->SetLocalScaleXY(Lerp(_scaleFrom, _scaleTo, progress));
}

}  // namespace hayloft
