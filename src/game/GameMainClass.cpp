/*
 * Runs a screen from entry to exit and calls the virtual hooks on the way. GameTouchInit resets
 * touch, bar, camera and sound, then opens the fade. Each way out sets `_levelToLoad` and meets in
 * OnSceneChange, which starts a routine that waits, silences the screen and closes the fade. Only
 * when the fade has closed is the level handed to LevelManager.
 */
#include "game/GameMainClass.h"

#include "audio/AudioController.h"
#include "camera/CameraController.h"
#include "camera/CameraFadeController.h"
#include "game/LevelManager.h"
#include "platform/reflect/Type.h"
#include "platform/system/Input.h"
#include "touch/TouchController.h"
#include "ui/buttons/ButtonGeneral.h"
#include "ui/buttons/ButtonsController.h"
#include "ui/tutorial/TutorialController.h"

namespace hayloft {

void GameMainClass::Describe(Type<GameMainClass>& type) {
    type.Base<GameTouchController>();
    type.Field("_levelPrev", &GameMainClass::_levelPrev);
    type.Field("_levelCur", &GameMainClass::_levelCur);
    type.Field("_levelNext", &GameMainClass::_levelNext);
    type.Field("_buttonsController", &GameMainClass::_buttonsController);
}

void GameMainClass::OnCreate() {
    // Set before awake(), so that an override can already find the screen through `instance`.
    instance = this;
    awake();
}

void GameMainClass::GameTouchInit() {
    // Clearing comes before the bar and Init(): done later, it would also drop what they had
    // registered for touch.
    TouchController::instance->LockWatchObject(TOUCH_OBJECT_TAG::all, false);
    TouchController::instance->RemoveObjects(TOUCH_OBJECT_TAG::all);
    TouchController::instance->SetIsWatchEnable(true);
    // A kept screen can enter more than once. With `_isSceneChange` still true from the last time,
    // OnSceneChange would return at once and the screen could never leave.
    _levelToLoad = LEVEL_TYPE::EXIT;
    _isSceneChange = false;
    if (_buttonsController) {
        _buttonsController->OnButtonsController_Click = {this, &GameMainClass::OnButtonsController_Click};
        _buttonsController->Init();
        _buttonsController->Show(nullptr);
    }
    CameraController::instance->ResetMain();
    TutorialInit();
    OnSfxPlay(true);
    Init();
    CameraFadeOut();
}

void GameMainClass::OnFrame() {
    if (Input::WasBackPressed()) SetLevelBack();
}

void GameMainClass::OnButtonsController_Click(ButtonGeneral* button) {
    TutorialHide();
    // Back starts the leaving, yet the click still goes on to both later hooks, so overrides see
    // it too.
    if (button->ButtonType() == BUTTONS_TYPE::Back) OnButtonBack_Click(button);
    OnButtonsController_Click_Virtual(button);
    OnButton_Click(button->ButtonType());
}

ButtonGeneral* GameMainClass::BarButton(BUTTONS_TYPE buttonType) const {
    return _buttonsController ? _buttonsController->GetButton(buttonType) : nullptr;
}

void GameMainClass::LeaveFor(LEVEL_TYPE level) {
    _levelToLoad = level;
    OnSceneChange();
}

void GameMainClass::OnSceneChange() {
    // The exchange lets only the first call through. If the back key follows Next during the
    // delay, `_levelToLoad` changes to `_levelPrev` but no second routine starts; the value is
    // read when the fade has closed, so the last choice wins.
    if (std::exchange(_isSceneChange, true)) return;
    if (_buttonsController) _buttonsController->Hide(nullptr);
    StopWatchingTouches();
    // From here on the tutorial helpers do nothing, since each tests this pointer first.
    TutorialController::instance = nullptr;
    OnSceneChange_Virtual();
    StartRoutine("OnSceneChange_Delay", OnSceneChange_Delay());
}

void GameMainClass::StopWatchingTouches() {
    TouchController::instance->SetIsWatchEnable(false);
    TouchController::instance->RemoveObjects(TOUCH_OBJECT_TAG::all);
}

Routine GameMainClass::OnSceneChange_Delay() {
    if (_sceneChangeDelay > 0) co_await Seconds(_sceneChangeDelay);
    // Sound goes on through the delay and is cut just before the fade closes.
    OnSfxPlay(false);
    OnSceneChange_Delay_Virtual();
    CameraFadeIn();
}

void GameMainClass::CameraFadeIn() {
    CameraFadeController::instance->FadeIn({this, &GameMainClass::OnCameraFadeIn_Complete});
}

void GameMainClass::CameraFadeOut() {
    CameraFadeController::instance->FadeOut({this, &GameMainClass::OnCameraFadeOut_Complete});
}

void GameMainClass::OnCameraFadeIn_Complete() {
    // Must come before LoadLevel, which destroys the object of the screen on show.
    OnSceneComplete();
    CameraController::instance->BlurEnable(false);
    LevelManager::instance->LoadLevel(_levelToLoad);
}

void GameMainClass::OnSfxPlay(bool flag) {
    *AudioController::isAudioControllerLock = !flag;
    // The lock is written before this, so on entering it is already open when the music starts.
    PlayMusic(flag);
    PlaySound(flag);
    PlayVoice(flag);
}

void GameMainClass::PlayMusic(bool flag) {
    if (flag) {
        AudioController::Instance().PlayMusic(_levelCur == LEVEL_TYPE::Menu ? MUSIC_TYPE::Menu : MUSIC_TYPE::Puzzle);
    } else {
        AudioController::Instance().StopMusic(MUSIC_TYPE::ALL);
    }
}

void GameMainClass::PlaySound(bool flag) {
    // Entering starts no sound of its own. On leaving, the fade's length is passed along, whereas
    // music is stopped without a time.
    if (!flag) AudioController::Instance().StopSound(SOUND_TYPE::ALL, CameraFadeController::instance->CameraFadeTime());
}

void GameMainClass::TutorialInit() {
    if (TutorialController::instance) TutorialController::instance->Init();
}

void GameMainClass::TutorialShow(const std::string& name) {
    TutorialSteep(name);
    if (TutorialController::instance) TutorialController::instance->Show();
}

void GameMainClass::TutorialHide() {
    if (TutorialController::instance) TutorialController::instance->Hide();
}

void GameMainClass::TutorialSteep(const std::string& name) {
    if (TutorialController::instance) TutorialController::instance->Steep(name);
}

void GameMainClass::TutorialSteep(int steep) {
    if (TutorialController::instance) TutorialController::instance->Steep(steep);
}

}  // namespace hayloft
