/*
 * Steps through a list of hints and has the finger act out the current one. Changing the step just
 * records the index and drops the cached description. The finger stays as it is until Show looks
 * the description up, lets it program the finger and then starts it. Init has to come first, since
 * it also sets up the finger.
 */
#include "ui/tutorial/TutorialController.h"

#include "game/GameMainClass.h"
#include "platform/reflect/Type.h"

namespace hayloft {

void TutorialController::Describe(Type<TutorialController>& type) {
    type.Field("_tutorialFinger", &TutorialController::_tutorialFinger).Required();
    type.Field("_infos", &TutorialController::_infos);
    type.Field("_defaultStartShowDelay", &TutorialController::_defaultStartShowDelay);
}

void TutorialController::Init() {
    _tutorialFinger->Init();
    _curInfoId = 0;
}

void TutorialController::Init(float defaultStartShowDelay) {
    _defaultStartShowDelay = defaultStartShowDelay;
    Init();
}

void TutorialController::Show() {
    if (!_curInfo) _curInfo = InfoAt(_curInfoId);
    // Asked again at every Show, even for a cached description, so a hint with random points may
    // pick others this time.
    if (_curInfo && _curInfo->SetFingerParams(*_tutorialFinger)) {
        const GameMainClass* screen = GameMainClass::instance;
        _tutorialFinger->Play(GetStartShowDelay(screen ? screen->LevelCur() : LEVEL_TYPE::EXIT));
    } else {
        _curInfo = nullptr;
    }
}

void TutorialController::Show(std::string_view infoName) {
    Steep(infoName);
    Show();
}

void TutorialController::Show(int steep) {
    Steep(steep);
    Show();
}

void TutorialController::Hide() {
    if (_curInfo) _tutorialFinger->Hide();
}

void TutorialController::Steep(std::string_view infoName) {
    // For an unknown name IndexOf gives the list's size, say 3 for three hints, which InfoAt turns
    // into null, so the step stays.
    if (const int index = IndexOf(infoName); InfoAt(index)) Steep(index);
}

void TutorialController::Steep(int steep) {
    _curInfoId = steep;
    _curInfo = nullptr;
}

bool TutorialController::CheckShow(int steep) const {
    const TutorialController_Info* info = InfoAt(steep);
    return info && info->CheckFingerParams();
}

int TutorialController::IndexOf(std::string_view infoName) const {
    // Comparing through InfoName lets an unnamed description match by its object's name.
    return static_cast<int>(std::ranges::find(_infos, infoName, &TutorialController_Info::InfoName) - _infos.begin());
}

TutorialController_Info* TutorialController::InfoAt(int steep) const {
    return steep >= 0 && steep < std::ssize(_infos) ? _infos[steep] : nullptr;
}

}  // namespace hayloft
