#pragma once

#include <vector>

#include "game/GameMainClass.h"

namespace hayloft {

class Puzzle_Object;
class PuzzlePanel;
class PuzzleTutorial;

// The root of every puzzle scene. It hands the scene's objects to the panel, offers Next once the last piece is
// placed, and leads through the celebration to the next level.
class GamePuzzleClass : public GameMainClass {
public:
    static void Describe(Type<GamePuzzleClass>& type);

    bool IsLevelComplete() const { return _isLevelComplete; }
    // From a scene's Init: one more object for the panel.
    void AddPuzzleObject(Puzzle_Object* object);

protected:
    void GameTouchInit() override;
    void OnCameraFadeOut_Complete() override;
    void OnButton_Click_Virtual(BUTTONS_TYPE buttonType) override;

    virtual void PanelInit();
    virtual void PanelShow();
    // Where a scene starts the play that follows its puzzle.
    virtual void OnPuzzle_CollectComplete_Virtual() {}

    Ref<PuzzlePanel> _puzzlePanel;
    Ref<PuzzleTutorial> _puzzleTutorial;
    // The pieces, and the objects that stand from the start: all that are active, unless the template lists them.
    // A scene's Init may add to them.
    std::vector<Ref<Puzzle_Object>> _puzzleOjects;
    bool _isLevelComplete = false;

private:
    void OnPuzzle_CollectComplete();

    bool _isNextClicked = false;
};

}  // namespace hayloft
