#pragma once

#include "ui/buttons/ButtonGeneral.h"

namespace hayloft {

// A screen's button bar: shows and hides its buttons together, and sends all their clicks to one handler.
class ButtonsController : public Component {
public:
    static void Describe(Type<ButtonsController>& type);

    // To be set before Init.
    ButtonGeneral::ButtonAction OnButtonsController_Click;

    void Init();

    // The buttons of the blacklist, or else of the bar's own for that direction, are left alone, as are inactive
    // ones. The callback stays until the next show or hide.
    void Show(Action onActionComplete) { Show(std::move(onActionComplete), _showBlacklist); }
    void Show(Action onActionComplete, const ButtonList& blacklist);
    void Hide(Action onActionComplete) { Hide(std::move(onActionComplete), _hideBlacklist); }
    void Hide(Action onActionComplete, const ButtonList& blacklist);

    const ButtonList& Buttons() const { return _buttons; }
    ButtonGeneral* GetButton(BUTTONS_TYPE buttonType) const { return FindButton(_buttons, buttonType); }
    void ButtonHide(BUTTONS_TYPE buttonType);
    void SetButtonVisibleDisable(BUTTONS_TYPE buttonType);
    void SetButtonTouchableDisable(BUTTONS_TYPE buttonType);

    // Each writes a debug line the first time.
    void OnAdsShow_Start();
    void OnAdsShow_Complete();
    void OnRateShow_Start();
    void OnRateShow_Complete();

private:
    void OnButton_ShowComplete() { CompleteWhenAll(ANIMATION_STATE::show, _showBlacklist); }
    void OnButton_HideComplete() { CompleteWhenAll(ANIMATION_STATE::hide, _hideBlacklist); }
    void CompleteWhenAll(ANIMATION_STATE state, const ButtonList& blacklist);

    ButtonList _buttons;
    ButtonList _hideBlacklist;
    ButtonList _showBlacklist;
    Action _onActionComplete;
    bool _isAdsShowStart = false;
    bool _isAdsShowComplete = false;
    bool _isRateShowStart = false;
    bool _isRateShowComplete = false;
};

}  // namespace hayloft
