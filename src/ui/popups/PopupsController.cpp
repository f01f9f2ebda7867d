/*
 * Finds popups by type and opens one at a time. Both show methods go through ReadyToOpen, which
 * sets the popups up if needed and yields null when the request cannot be met; the request is then
 * dropped without its callback being called.
 */
#include "ui/popups/PopupsController.h"

#include "platform/core/Log.h"
#include "platform/reflect/Type.h"

namespace hayloft {

void PopupsController::Describe(Type<PopupsController>& type) {
    type.Field("_popups", &PopupsController::_popups);
}

void PopupsController::Init() {
    // A second round would subscribe to the buttons' clicks again and switch an open popup's
    // object off.
    if (std::exchange(_isInit, true)) return;
    for (const Ref<Popup_Main>& popup : _popups) popup->Init();
}

void PopupsController::Show(POPUP_TYPE popupType, PopupResult onHideComplete) {
    if (Popup_Main* popup = ReadyToOpen(popupType)) popup->Show(std::move(onHideComplete));
}

void PopupsController::ShowWithParentControll(POPUP_TYPE popupType, BUTTONS_TYPE parentControlBT,
                                              PopupResult onHideComplete) {
    if (Popup_Main* popup = ReadyToOpen(popupType)) popup->Show(std::move(onHideComplete), parentControlBT);
}

Popup_Main* PopupsController::Get(POPUP_TYPE popupType) const {
    // If two popups share a type, the first in the list is taken.
    const auto found = std::ranges::find(_popups, popupType, &Popup_Main::PopupType);
    return found == _popups.end() ? nullptr : *found;
}

bool PopupsController::IsOpen() const {
    return std::ranges::any_of(
        _popups, [](const Ref<Popup_Main>& popup) { return popup->AnimationState() != ANIMATION_STATE::hide; });
}

Popup_Main* PopupsController::ReadyToOpen(POPUP_TYPE popupType) {
    // Has to come first, since IsOpen reads the state of animations that Init sets up.
    Init();
    Popup_Main* popup = Get(popupType);
    // Logged even while another popup is open, so a missing type shows up either way.
    if (!popup) Log::Error("{} has no popup of the type {}", Object().Path(), EnumName(popupType));
    return IsOpen() ? nullptr : popup;
}

}  // namespace hayloft
