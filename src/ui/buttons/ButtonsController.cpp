/*
 * Drives a list of buttons as one bar. Init subscribes the bar's handler to each button's click.
 * Show and Hide store the callback and start the buttons that take part; whenever one finishes, it
 * reports to CompleteWhenAll, which runs the callback once no button it counts is still short of
 * the wanted state.
 */
#include "ui/buttons/ButtonsController.h"

#include "platform/core/Log.h"
#include "platform/reflect/Type.h"

namespace hayloft {
namespace {

// The blacklist goes by identity: the projection compares raw pointers, so another button of the
// same type is not affected.
bool TakesPart(const ButtonGeneral* button, const ButtonList& blacklist) {
    return button->Object().IsActiveSelf() && std::ranges::count(blacklist, button, &Ref<ButtonGeneral>::Get) == 0;
}

// The flag belongs to the caller, so each message has its own first time.
void LogOnce(bool& isLogged, std::string_view line) {
    if (!std::exchange(isLogged, true)) Log::Write(Log::Level::Debug, line);
}

}  // namespace

void ButtonsController::Describe(Type<ButtonsController>& type) {
    type.Field("_buttons", &ButtonsController::_buttons);
    type.Field("_hideBlacklist", &ButtonsController::_hideBlacklist);
    type.Field("_showBlacklist", &ButtonsController::_showBlacklist);
}

void ButtonsController::Init() {
    for (const Ref<ButtonGeneral>& button : _buttons) {
        // Registered under this object, which is the key that SetButtonTouchableDisable later
        // removes it by.
        button->OnButtonGeneral_Click.Add(this, OnButtonsController_Click);
        button->Init();
    }
}

void ButtonsController::Show(Action onActionComplete, const ButtonList& blacklist) {
    // Stored before the first button starts, so that one that finishes at once finds the new
    // callback.
    _onActionComplete = std::move(onActionComplete);
    for (const Ref<ButtonGeneral>& button : _buttons) {
        if (TakesPart(button, blacklist)) button->Show({this, &ButtonsController::OnButton_ShowComplete});
    }
}

void ButtonsController::Hide(Action onActionComplete, const ButtonList& blacklist) {
    _onActionComplete = std::move(onActionComplete);
    for (const Ref<ButtonGeneral>& button : _buttons) {
        if (TakesPart(button, blacklist)) button->Hide({this, &ButtonsController::OnButton_HideComplete});
    }
}

void ButtonsController::ButtonHide(BUTTONS_TYPE buttonType) {
    if (ButtonGeneral* button = GetButton(buttonType)) button->Hide();
}

// Takes effect at once, without the hide animation. Being inactive, the button is then passed over
// by Show, Hide and the completion test.
void ButtonsController::SetButtonVisibleDisable(BUTTONS_TYPE buttonType) {
    if (ButtonGeneral* button = GetButton(buttonType)) button->Object().SetActive(false);
}

void ButtonsController::SetButtonTouchableDisable(BUTTONS_TYPE buttonType) {
    if (ButtonGeneral* button = GetButton(buttonType)) {
        button->SetTouchable(false);
        // With the subscription gone, a click on this button no longer reaches the bar's handler
        // either.
        button->OnButtonGeneral_Click.Remove(this);
    }
}

void ButtonsController::OnAdsShow_Start() {
    LogOnce(_isAdsShowStart, "Button Ads - если не надо чтобы кнопка ПОЯВЛЯЛАСЬ");
}

void ButtonsController::OnAdsShow_Complete() {
    LogOnce(_isAdsShowComplete, "Button Ads - если не надо чтобы кнопка НАЖИМАЛАСЬ");
}

void ButtonsController::OnRateShow_Start() {
    LogOnce(_isRateShowStart, "Button Rate - если не надо чтобы кнопка ПОЯВЛЯЛАСЬ");
}

void ButtonsController::OnRateShow_Complete() {
    LogOnce(_isRateShowComplete, "Button Rate - если не надо чтобы кнопка НАЖИМАЛАСЬ");
}

void ButtonsController::CompleteWhenAll(ANIMATION_STATE state, const ButtonList& blacklist) {
    for (const Ref<ButtonGeneral>& button : _buttons) {
        // A button without an animation has no state to wait for and holds nothing up. With three
        // animated buttons, the reports of the first two return here while the third is still
        // moving.
        if (TakesPart(button, blacklist) && button->GetObjectAnimation() && button->AnimationState() != state) return;
    }
    _onActionComplete();
}

}  // namespace hayloft
