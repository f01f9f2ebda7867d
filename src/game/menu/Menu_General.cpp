/*
 * Drives the main menu. The code in awake lays out the top row, and Init hooks up the level
 * buttons and brings the sound button in line with the setting. A level click sets _levelNext and
 * starts the scene change, while clicks on the other buttons arrive in OnButton_Click_Virtual.
 * From there sound is switched at once, and the rest open a popup whose result comes back later to
 * one of the OnPopupCallbak methods.
 */
#include "game/menu/Menu_General.h"

#include "game/ConfigGames.h"
#include "game/GameEnums.h"
#include "game/menu/ButtonPlugin_Cross.h"
#include "game/store/ConfigApp.h"
#include "game/store/StoreController.h"
#include "platform/reflect/Type.h"
#include "ui/buttons/ButtonPlugin_Level.h"
#include "ui/buttons/ButtonPlugin_Skin.h"
#include "ui/buttons/ButtonsController.h"
#include "ui/popups/PopupsController.h"

namespace hayloft {
namespace {

constexpr float kRowSpacing = 0.4f;
constexpr float kRowShowDelay = 0.5f;
constexpr float kRowStagger = 0.1f;
// Time for the chosen hero to cheer.
constexpr float kLeaveDelay = 0.5f;
constexpr int kLevelsBeforePromotion = 3;

}  // namespace

void Menu_General::Describe(Type<Menu_General>& type) {
    type.Base<GameMainClass>();
    type.Field("_buttonLevels", &Menu_General::_buttonLevels);
}

void Menu_General::awake() {
    if (!_buttonsController) return;
    ButtonList row = _buttonsController->Buttons();
    // Hidden buttons would leave gaps in the row, and the Cross button keeps the place it has in
    // the scene.
    std::erase_if(row, [](const ButtonGeneral* button) {
        return !button->Object().IsActiveSelf() || button->ButtonType() == BUTTONS_TYPE::Cross;
    });
    // Four buttons have their middle at 1.5 and stand at x -0.6, -0.2, 0.2 and 0.6. The third one,
    // at place 2, shows after 0.7 and hides after 0.2.
    const float middle = static_cast<float>(std::ssize(row) - 1) / 2;
    float place = 0;
    for (ButtonGeneral* button : row) {
        Transform& transform = button->GetTransform();
        transform.SetPositionXY({(place - middle) * kRowSpacing, transform.Position().y});
        button->SetAnimParam(VISIBLE_STATE::show, kRowShowDelay + place * kRowStagger);
        button->SetAnimParam(VISIBLE_STATE::hide, place * kRowStagger);
        ++place;
    }
}

void Menu_General::Init() {
    ButtonGeneral* cross = BarButton(BUTTONS_TYPE::Cross);
    // Hidden with 2 completed levels, left alone from 3 on. It is not switched on here, since its
    // plugin may have hidden it for want of an app.
    if (ConfigGames::LevelCompleteCount() < kLevelsBeforePromotion && cross) cross->Object().SetActive(false);
    _sceneChangeDelay = kLeaveDelay;
    for (ButtonGeneral* button : _buttonLevels) {
        button->OnButtonGeneral_Click.Add(this, &Menu_General::OnButtonLevel_Click);
        button->Init();
    }
    OnSound_Update();
}

void Menu_General::OnButtonLevel_Click(ButtonGeneral* button) {
    const auto* level = button->GetPlugin<ButtonPlugin_Level>();
    // Both must hold: the type says that the click is for a level, and the plugin knows which one.
    if (button->ButtonType() != BUTTONS_TYPE::Level || !level) return;
    // Must be set before SetLevelNext, which is not told the level.
    _levelNext = level->LevelType();
    SetLevelNext();
}

void Menu_General::OnButton_Click_Virtual(BUTTONS_TYPE buttonType) {
    switch (buttonType) {
        case BUTTONS_TYPE::Sound:
            ConfigGames::SetIsSound(!ConfigGames::IsSound());
            OnSound_Update();
            break;
        case BUTTONS_TYPE::Apps:
            ShowGate(&Menu_General::OnPopupCallbak_Apps);
            break;
        case BUTTONS_TYPE::Email:
            ShowGate(&Menu_General::OnPopupCallbak_Email);
            break;
        case BUTTONS_TYPE::Cross:
            ShowGate(&Menu_General::OnPopupCallbak_Cross);
            break;
        case BUTTONS_TYPE::Rate:
            // Has a popup of its own instead of ShowGate. The call names Popup_Ok, the result that
            // OnPopupCallbak_Rate waits for.
            PopupsController::instance->ShowWithParentControll(POPUP_TYPE::Rate, BUTTONS_TYPE::Popup_Ok,
                                                               {this, &Menu_General::OnPopupCallbak_Rate});
            break;
        default:
            break;
    }
}

// The member pointer says which method gets the result, so one gate serves several buttons.
void Menu_General::ShowGate(void (Menu_General::*onResult)(BUTTONS_TYPE)) {
    PopupsController::instance->Show(POPUP_TYPE::Parentlock, {this, onResult});
}

void Menu_General::OnSound_Update() {
    const ButtonGeneral* sound = BarButton(BUTTONS_TYPE::Sound);
    // Skin 0 stands for sound on, skin 1 for off. A menu without the button or its skin plugin is
    // left as it is.
    if (auto* skin = sound ? sound->GetPlugin<ButtonPlugin_Skin>() : nullptr) skin->Set(ConfigGames::IsSound() ? 0 : 1);
}

void Menu_General::OnPopupCallbak_Rate(BUTTONS_TYPE result) {
    if (result == BUTTONS_TYPE::Popup_Ok) StoreController::Rate();
}

void Menu_General::OnPopupCallbak_OtherApps(BUTTONS_TYPE result) {
    if (result == BUTTONS_TYPE::Popup_Ok) StoreController::OtherApps();
}

void Menu_General::OnPopupCallbak_Email(BUTTONS_TYPE result) {
    if (result == BUTTONS_TYPE::Popup_Ok) ConfigApp::EmailSend();
}

void Menu_General::OnPopupCallbak_Cross(BUTTONS_TYPE result) {
    // Looked up anew when the popup answers; without the button or its plugin, nothing opens.
    const ButtonGeneral* button = BarButton(BUTTONS_TYPE::Cross);
    const auto* cross = button ? button->GetPlugin<ButtonPlugin_Cross>() : nullptr;
    if (result == BUTTONS_TYPE::Popup_Ok && cross) StoreController::Cross(cross->AppId());
}

void Menu_General::OnPopupCallbak_Exit(BUTTONS_TYPE result) {
    if (result == BUTTONS_TYPE::Popup_Ok) ConfigApp::Quit();
}

}  // namespace hayloft
