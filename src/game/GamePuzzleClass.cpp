/*
 * Takes a puzzle from its set-up to the next level. The pieces are gathered first, then the
 * general entry runs, then the panel receives the list and is shown once the fade has cleared. The
 * panel's completion event brings up Next, counts the level and changes the music. A click on Next
 * picks the following level and leaves, through the celebration if there is one.
 */
#include "game/GamePuzzleClass.h"

#include "audio/AudioController.h"
#include "game/ConfigGames.h"
#include "game/celebration/LevelComplete_Controller.h"
#include "platform/core/Math.h"
#include "platform/reflect/Type.h"
#include "puzzle/Puzzle_Object.h"
#include "puzzle/panel/PuzzlePanel.h"
#include "puzzle/panel/PuzzleTutorial.h"
#include "ui/buttons/ButtonGeneral.h"
#include "ui/buttons/ButtonsController.h"

namespace hayloft {

void GamePuzzleClass::Describe(Type<GamePuzzleClass>& type) {
    type.Base<GameMainClass>();
    type.Field("_puzzlePanel", &GamePuzzleClass::_puzzlePanel).Required();
    type.Field("_puzzleTutorial", &GamePuzzleClass::_puzzleTutorial);
    type.Field("_puzzleOjects", &GamePuzzleClass::_puzzleOjects);
}

void GamePuzzleClass::GameTouchInit() {
    // A list filled by the template is taken as it is; the search runs only for an empty one and
    // skips inactive objects.
    if (_puzzleOjects.empty()) {
        for (Puzzle_Object* object : Object().GetComponentsInChildren<Puzzle_Object>()) {
            if (object->Object().IsActive()) _puzzleOjects.emplace_back(object);
        }
    }
    // The base runs the scene's Init(), which may call AddPuzzleObject. PanelInit has to follow,
    // or the panel would get the list without those objects.
    GameMainClass::GameTouchInit();
    PanelInit();
}

void GamePuzzleClass::AddPuzzleObject(Puzzle_Object* object) {
    _puzzleOjects.emplace_back(object);
}

void GamePuzzleClass::PanelInit() {
    _puzzlePanel->OnPuzzlePanel_CollectComplete.Add(this, &GamePuzzleClass::OnPuzzle_CollectComplete);
    _puzzlePanel->Init(_puzzleOjects);
    if (_puzzleTutorial) _puzzleTutorial->Init(_puzzlePanel);
}

void GamePuzzleClass::OnCameraFadeOut_Complete() {
    PanelShow();
    GameMainClass::OnCameraFadeOut_Complete();
}

void GamePuzzleClass::PanelShow() {
    _puzzlePanel->Show();
}

void GamePuzzleClass::OnPuzzle_CollectComplete() {
    if (ButtonGeneral* next = BarButton(BUTTONS_TYPE::Next)) next->Show();
    ConfigGames::SetLevelCompleteCount(OneMore(ConfigGames::LevelCompleteCount()));
    AudioController::Instance().StopMusic(MUSIC_TYPE::ALL);
    AudioController::Instance().PlayMusic(MUSIC_TYPE::Game);
    OnPuzzle_CollectComplete_Virtual();
}

void GamePuzzleClass::OnButton_Click_Virtual(BUTTONS_TYPE buttonType) {
    // A second finger can click Next in the frame before it starts to hide.
    if (buttonType != BUTTONS_TYPE::Next || std::exchange(_isNextClicked, true)) return;
    if (_buttonsController) _buttonsController->Hide(nullptr);
    // Replaces the template's value: Cow leads to Scarecrow, and Insects back to Cow. It must be
    // set before Play, because SetLevelNext takes its target from `_levelNext`.
    _levelNext = ConfigGames::GetLevelNext(_levelCur);
    if (LevelComplete_Controller::instance) {
        LevelComplete_Controller::instance->Play({this, &GamePuzzleClass::SetLevelNext});
    } else {
        SetLevelNext();
    }
}

}  // namespace hayloft
