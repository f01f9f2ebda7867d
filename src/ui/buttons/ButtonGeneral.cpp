/*
 * Passes touches and the stages of a show or hide on to the plug-ins first and to outside
 * listeners last. Init links the plug-ins and the animation and must run before the button is
 * used. From then on the animation's events switch touch on and off, and each press that is cut
 * short is closed through AbandonPress. _isTouchDown follows the press itself, while _looksPressed
 * follows what the plug-ins show.
 */
#include "ui/buttons/ButtonGeneral.h"

#include "audio/AudioController.h"
#include "motion/ObjectAnimation.h"
#include "motion/ObjectPosition.h"
#include "platform/reflect/Type.h"

namespace hayloft {

void ButtonGeneral::Describe(Type<ButtonGeneral>& type) {
    type.Field("_touchObject", &ButtonGeneral::_touchObject).OrOwn().Required();
    type.Field("_objectAnimation", &ButtonGeneral::_objectAnimation).OrOwn();
    type.Field("_plugins", &ButtonGeneral::_plugins);
    type.Field("_buttonType", &ButtonGeneral::_buttonType);
    type.Field("_clickSoundType", &ButtonGeneral::_clickSoundType);
    type.Field("_isEnable", &ButtonGeneral::_isEnable);
}

void ButtonGeneral::Init() {
    // Plug-ins come first, so that they know their button before a hook reaches them; without an
    // animation the first hook comes within this very call.
    for (const Ref<ButtonPlugin>& plugin : _plugins) plugin->Init(this);
    if (_objectAnimation) {
        _objectAnimation->OnObjectAnimation_ShowStart.Add(this, &ButtonGeneral::OnObjectAnimation_ShowStart);
        _objectAnimation->OnObjectAnimation_ShowComplete.Add(this, &ButtonGeneral::OnObjectAnimation_ShowComplete);
        _objectAnimation->OnObjectAnimation_HideStart.Add(this, &ButtonGeneral::OnObjectAnimation_HideStart);
        _objectAnimation->OnObjectAnimation_HideComplete.Add(this, &ButtonGeneral::OnObjectAnimation_HideComplete);
        // Initialised after the subscriptions, so that an event raised in here is not missed.
        _objectAnimation->Init();
    } else {
        SetTouchable(true);
        // With nothing to animate the button counts as shown right away. A listener that wants
        // this event has to be added before Init.
        OnObjectAnimation_ShowComplete();
    }
    Init_Virtual();
}

void ButtonGeneral::Show() {
    if (_objectAnimation) _objectAnimation->Show();
}

void ButtonGeneral::Show(ButtonAction onComplete) {
    // Passes the stored start callback back in, so that one still waiting is not lost when only
    // the completion is given.
    Show(_onObjectAnimationActionStart, std::move(onComplete));
}

void ButtonGeneral::Show(ButtonAction onStart, ButtonAction onComplete) {
    if (!_objectAnimation) return;
    // Both are stored before the animation starts, since its start event may use the first one. A
    // callback still waiting from an earlier call is replaced and will not run.
    _onObjectAnimationActionStart = std::move(onStart);
    _onObjectAnimationActionComplete = std::move(onComplete);
    Show();
}

void ButtonGeneral::Hide() {
    if (_objectAnimation) _objectAnimation->Hide();
}

void ButtonGeneral::Hide(ButtonAction onComplete) {
    Hide(_onObjectAnimationActionStart, std::move(onComplete));
}

void ButtonGeneral::Hide(ButtonAction onStart, ButtonAction onComplete) {
    if (!_objectAnimation) return;
    _onObjectAnimationActionStart = std::move(onStart);
    _onObjectAnimationActionComplete = std::move(onComplete);
    Hide();
}

void ButtonGeneral::SetAnimParam(VISIBLE_STATE visibleState, float delay) {
    if (_objectAnimation) _objectAnimation->SetParam(visibleState, delay);
}

void ButtonGeneral::SetAnimParam(VISIBLE_STATE visibleState, float speed, float delay) {
    if (_objectAnimation) _objectAnimation->SetParam(visibleState, speed, delay);
}

void ButtonGeneral::SetEnable(bool flag) {
    _isEnable = flag;
    // While the flag is off the touch handlers return at once, so the release would not reach the
    // plug-ins; the press is ended here instead.
    if (!flag) AbandonPress();
}

void ButtonGeneral::SetTouchable(bool flag) {
    _touchObject->SetTouchable(flag);
    if (!flag) AbandonPress();
}

// No release will come, and without one the button would go on looking pressed.
void ButtonGeneral::AbandonPress() {
    _isTouchDown = false;
    // Skipped when the finger has already slid off, as the plug-ins have had their OnTouch_Up.
    // OnButtonGeneral_TouchUp is not raised for an abandoned press.
    if (_looksPressed) ShowPressed(false);
}

void ButtonGeneral::ShowPressed(bool isPressed) {
    _looksPressed = isPressed;
    TellPlugins(isPressed ? &ButtonPlugin::OnTouch_Down : &ButtonPlugin::OnTouch_Up);
}

ObjectPosition* ButtonGeneral::GetObjectPosition() const {
    return _objectAnimation ? _objectAnimation->Placement() : nullptr;
}

ObjectSize* ButtonGeneral::GetObjectSize() const {
    const ObjectPosition* placement = GetObjectPosition();
    return placement ? placement->GetObjectSize() : nullptr;
}

ANIMATION_STATE ButtonGeneral::AnimationState() const {
    // Without an animation the button is taken to be shown.
    return _objectAnimation ? _objectAnimation->AnimationState() : ANIMATION_STATE::show;
}

void ButtonGeneral::OnTouch_Down(TouchObject*, const Touches&) {
    if (!_isEnable) return;
    _isTouchDown = true;
    ShowPressed(true);
    OnButtonGeneral_TouchDown(this);
}

void ButtonGeneral::OnTouch_Up(TouchObject*, const Touches&) {
    if (!_isEnable) return;
    // Plug-ins, then sound, then listeners. The pressed state is left to OnTouch_UpUniversal,
    // which handles any release.
    TellPlugins(&ButtonPlugin::OnClick);
    OnSound_Click();
    OnButtonGeneral_Click(this);
}

void ButtonGeneral::OnTouch_UpUniversal(TouchObject*, const Touches&) {
    if (!_isEnable) return;
    _isTouchDown = false;
    ShowPressed(false);
    OnButtonGeneral_TouchUp(this);
}

void ButtonGeneral::OnTouch_DownStay_Update(TouchObject*, const Touches& touches) {
    if (!_isEnable) return;
    // One finger inside is enough to look pressed. When all have slid off, the look is released
    // but _isTouchDown stays set, so sliding back in presses it again.
    const bool isInside = std::ranges::any_of(touches, [this](const Touch& touch) {
        const TouchRecord finger = _touchObject->GetTouchStruct(touch.fingerId, true);
        return finger && _touchObject->CheckContainsPos(finger->curPositionStruct.ScreenPos(), true);
    });
    ShowPressed(isInside);
}

void ButtonGeneral::OnSound_Click() {
    if (_clickSoundType != SOUND_TYPE::NONE) AudioController::Instance().PlaySound(_clickSoundType);
}

void ButtonGeneral::OnObjectAnimation_ShowStart() {
    OnObjectAnimation_ShowStart_Virtual();
    TellPlugins(&ButtonPlugin::OnShow_Start);
    // The callback is taken out of its slot before it runs, so it can start another show or hide
    // with callbacks of its own.
    _onObjectAnimationActionStart.Take()(this);
    OnButtonGeneral_ShowStart(this);
}

void ButtonGeneral::OnObjectAnimation_ShowComplete() {
    TellPlugins(&ButtonPlugin::OnShow_Complete);
    // Touch comes on after the plug-ins have finished their show and before the callback and the
    // listeners, which find a button that can be tapped.
    SetTouchable(true);
    _onObjectAnimationActionComplete.Take()(this);
    OnButtonGeneral_ShowComplete(this);
}

void ButtonGeneral::OnObjectAnimation_HideStart() {
    // First, since a release starts the wiggles that the hide must stop.
    AbandonPress();
    TellPlugins(&ButtonPlugin::OnHide_Start);
    // The press has ended by now, so the plug-ins get no OnTouch_Up after OnHide_Start.
    SetTouchable(false);
    _onObjectAnimationActionStart.Take()(this);
    OnButtonGeneral_HideStart(this);
}

void ButtonGeneral::OnObjectAnimation_HideComplete() {
    // Touch stays off from the start of the hide until the next show completes.
    TellPlugins(&ButtonPlugin::OnHide_Complete);
    _onObjectAnimationActionComplete.Take()(this);
    OnButtonGeneral_HideComplete(this);
}

void ButtonGeneral::TellPlugins(void (ButtonPlugin::*hook)()) const {
    // Each entry is dereferenced, so the list must hold no empty ones.
    for (const Ref<ButtonPlugin>& plugin : _plugins) ((*plugin).*hook)();
}

ButtonGeneral* FindButton(const ButtonList& buttons, BUTTONS_TYPE buttonType) {
    for (const Ref<ButtonGeneral>& button : buttons) {
        if (button->ButtonType() == buttonType) return button;
    }
    return nullptr;
}

}  // namespace hayloft
