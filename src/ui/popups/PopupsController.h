#pragma once

#include "ui/popups/Popup_Main.h"

namespace hayloft {

// A screen's popups, of which one at a time is open: a request while one is open is ignored.
class PopupsController : public Component {
public:
    static void Describe(Type<PopupsController>& type);

    static inline Ref<PopupsController> instance;

    // Happens once, and by itself at the first show.
    void Init();
    void Show(POPUP_TYPE popupType, PopupResult onHideComplete);
    // Closed with `parentControlBT`, the popup leads on to the parental gate, whose result is the one reported.
    void ShowWithParentControll(POPUP_TYPE popupType, BUTTONS_TYPE parentControlBT, PopupResult onHideComplete);

    Popup_Main* Get(POPUP_TYPE popupType) const;
    // Also while one is appearing or disappearing.
    bool IsOpen() const;

protected:
    void OnCreate() override { instance = this; }

private:
    Popup_Main* ReadyToOpen(POPUP_TYPE popupType);

    std::vector<Ref<Popup_Main>> _popups;
    bool _isInit = false;
};

}  // namespace hayloft
