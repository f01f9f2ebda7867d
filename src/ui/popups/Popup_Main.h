#pragma once

#include "touch/ITouchController.h"
#include "ui/buttons/ButtonGeneral.h"

namespace hayloft {

class PopupsText;

NAMED_ENUM(POPUP_TYPE, NONE, Exit = 10, Rate, Parentlock = 13);

// Is told the type of the button that closed a popup.
using PopupResult = Callback<void(BUTTONS_TYPE)>;

// A modal panel: while it is up the screen is blurred and locked, and a click on one of its buttons closes it.
class Popup_Main : public Component, public ITouchController {
public:
    static void Describe(Type<Popup_Main>& type);

    // Leaves the popup's object inactive.
    void Init();

    void Show() { Show(nullptr, PopupResult()); }
    void Show(PopupResult onHideComplete) { Show(nullptr, std::move(onHideComplete)); }
    void Show(PopupResult onShowComplete, PopupResult onHideComplete);
    // Closed with `parentControlBT` it opens the parental gate, which then reports in its place.
    void Show(PopupResult onHideComplete, BUTTONS_TYPE parentControlBT);
    void Hide();

    POPUP_TYPE PopupType() const { return _popupType; }
    ANIMATION_STATE AnimationState() const;
    ButtonGeneral* GetButton(BUTTONS_TYPE buttonType) const { return FindButton(_buttons, buttonType); }
    void OnButtonGeneral_Click(ButtonGeneral* button);

protected:
    virtual void OnButtonGeneral_Click_Virtual(ButtonGeneral*) { Hide(); }
    virtual void OnHide_Complete_Virtual() {}
    virtual void OnHide_Start_Virtual() {}
    virtual void OnShow_Complete_Virtual() {}
    virtual void OnShow_Start_Virtual() {}
    virtual void Init_Virtual() {}

    BUTTONS_TYPE _clickButtonType = BUTTONS_TYPE::NONE;

private:
    void OnShow_Start();
    void OnShow_Complete();
    void OnHide_Start();
    void OnHide_Complete();
    void SetButtonsTouchable(bool flag);

    POPUP_TYPE _popupType = POPUP_TYPE::NONE;
    Ref<ObjectAnimation> _objectAnimation;
    std::vector<Ref<PopupsText>> _localTexts;
    ButtonList _buttons;
    PopupResult _onShowComplete;
    PopupResult _onHideComplete;
    bool _parentControlUse = false;
    BUTTONS_TYPE _parentControlBT = BUTTONS_TYPE::NONE;
};

// Asks whether to leave the game.
class Popup_Exit : public Popup_Main {};

// Asks for a rating in the store.
class Popup_Rate : public Popup_Main {};

}  // namespace hayloft
