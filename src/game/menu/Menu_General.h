#pragma once

#include <vector>

#include "game/GameMainClass.h"

namespace hayloft {

// The main menu: a button for each level, and a row of buttons for grown-ups. Whatever leads out of the game lies
// behind the parental gate.
class Menu_General : public GameMainClass {
public:
    static void Describe(Type<Menu_General>& type);

    // What the gate's results lead to. Only Popup_Ok does anything.
    void OnPopupCallbak_Rate(BUTTONS_TYPE result);
    void OnPopupCallbak_Apps(BUTTONS_TYPE result) { OnPopupCallbak_OtherApps(result); }
    void OnPopupCallbak_OtherApps(BUTTONS_TYPE result);
    void OnPopupCallbak_Email(BUTTONS_TYPE result);
    void OnPopupCallbak_Cross(BUTTONS_TYPE result);
    void OnPopupCallbak_Exit(BUTTONS_TYPE result);

protected:
    // Centres the top row, and lets its buttons come and go one after the other.
    void awake() override;
    void Init() override;
    void OnButton_Click_Virtual(BUTTONS_TYPE buttonType) override;

private:
    void OnButtonLevel_Click(ButtonGeneral* button);
    void OnSound_Update();
    void ShowGate(void (Menu_General::*onResult)(BUTTONS_TYPE));

    std::vector<Ref<ButtonGeneral>> _buttonLevels;
};

}  // namespace hayloft
