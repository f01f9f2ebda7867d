/*
 * Takes a modal popup from opening to result. Show stores the callbacks and starts the animation,
 * whose steps first lock all touch and then free it for the popup alone. A click records its
 * button and passes to a virtual method that hides the popup unless overridden. The hide steps
 * undo the lock and blur, then hand the recorded button to the caller or lead on to the parental
 * gate.
 */
#include "ui/popups/Popup_Main.h"

#include "camera/CameraController.h"
#include "motion/ObjectAnimation.h"
#include "platform/reflect/Type.h"
#include "touch/TouchController.h"
#include "ui/popups/PopupsController.h"
#include "ui/popups/PopupsText.h"

namespace hayloft {

void Popup_Main::Describe(Type<Popup_Main>& type) {
    type.Field("_popupType", &Popup_Main::_popupType);
    type.Field("_objectAnimation", &Popup_Main::_objectAnimation).OrOwn().Required();
    type.Field("_localTexts", &Popup_Main::_localTexts);
    type.Field("_buttons", &Popup_Main::_buttons);
}

void Popup_Main::Init() {
    _objectAnimation->Init();
    for (const Ref<ButtonGeneral>& button : _buttons) {
        button->OnButtonGeneral_Click.Add(this, &Popup_Main::OnButtonGeneral_Click);
        button->Init();
        // Stays so until OnShow_Complete, so the buttons cannot be used while the popup is
        // appearing.
        button->SetTouchable(false);
    }
    // Runs after the buttons are set up, so a derived popup can look them up here.
    Init_Virtual();
    Object().SetActive(false);
}

void Popup_Main::Show(PopupResult onShowComplete, PopupResult onHideComplete) {
    // Fetched anew at each show, so the texts follow the localization as it is now.
    for (const Ref<PopupsText>& text : _localTexts) text->Refresh();
    Object().SetActive(true);
    _onShowComplete = std::move(onShowComplete);
    _onHideComplete = std::move(onHideComplete);
    // Without this, a popup hidden by code instead of a click would report the button of its
    // previous showing.
    _clickButtonType = BUTTONS_TYPE::NONE;
    _objectAnimation->Show({this, &Popup_Main::OnShow_Start}, {this, &Popup_Main::OnShow_Complete});
}

void Popup_Main::Show(PopupResult onHideComplete, BUTTONS_TYPE parentControlBT) {
    _parentControlBT = parentControlBT;
    // The type alone would not do: a popup hidden by code ends with NONE, which equals the cleared
    // _parentControlBT.
    _parentControlUse = true;
    Show(std::move(onHideComplete));
}

void Popup_Main::Hide() {
    _objectAnimation->Hide({this, &Popup_Main::OnHide_Start}, {this, &Popup_Main::OnHide_Complete});
}

ANIMATION_STATE Popup_Main::AnimationState() const {
    return _objectAnimation->AnimationState();
}

void Popup_Main::OnButtonGeneral_Click(ButtonGeneral* button) {
    // The buttons stay touchable until the hide has started, a frame after the click that decided the result.
    if (AnimationState() == ANIMATION_STATE::hide_progress) return;
    _clickButtonType = button->ButtonType();
    OnButtonGeneral_Click_Virtual(button);
}

void Popup_Main::OnShow_Start() {
    CameraController::instance->BlurEnable(true);
    TouchController::instance->TouchesResetAll(nullptr);
    TouchController::instance->LockWatchObject(TOUCH_OBJECT_TAG::all, true);
    OnShow_Start_Virtual();
}

void Popup_Main::OnShow_Complete() {
    // Only objects with the popup tag are freed; the lock on the rest lasts until OnHide_Complete.
    TouchController::instance->LockWatchObject(TOUCH_OBJECT_TAG::popup, false);
    TouchController::instance->AddEventReceiver(this);
    // Comes before the virtual call, so that a derived popup can lock some of its buttons again.
    SetButtonsTouchable(true);
    OnShow_Complete_Virtual();
    _onShowComplete.Take()(_clickButtonType);
}

void Popup_Main::OnHide_Start() {
    // From here on a second click cannot change the result while the popup disappears.
    SetButtonsTouchable(false);
    TouchController::instance->RemoveEventReceiver(this);
    TouchController::instance->LockWatchObject(TOUCH_OBJECT_TAG::all, true);
    OnHide_Start_Virtual();
}

void Popup_Main::OnHide_Complete() {
    CameraController::instance->BlurEnable(false);
    TouchController::instance->LockWatchObject(TOUCH_OBJECT_TAG::all, false);
    OnHide_Complete_Virtual();

    // All is put away before anyone is told, since they may open this very popup again.
    const bool leadsToGate = _parentControlUse && _clickButtonType == _parentControlBT;
    // The gate request holds for one showing. It is cleared only after leadsToGate has been worked
    // out from it.
    _parentControlBT = BUTTONS_TYPE::NONE;
    _parentControlUse = false;
    Object().SetActive(false);
    if (leadsToGate) {
        // PopupsController drops a request while any popup's state is not hide, so this one must
        // have reached hide by now. The gate receives this popup's callback, and the caller hears
        // the gate's button instead.
        PopupsController::instance->Show(POPUP_TYPE::Parentlock, _onHideComplete.Take());
    } else {
        _onHideComplete.Take()(_clickButtonType);
    }
}

void Popup_Main::SetButtonsTouchable(bool flag) {
    for (const Ref<ButtonGeneral>& button : _buttons) button->SetTouchable(flag);
}

}  // namespace hayloft
