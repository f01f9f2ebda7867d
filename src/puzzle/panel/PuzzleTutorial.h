#pragma once

#include "platform/scene/Component.h"
#include "touch/TouchController.h"

namespace hayloft {

class PuzzlePanel;

// Has the hint finger show an idle child how to drag a piece. It waits the longer, the more puzzles the child has done.
class PuzzleTutorial : public Component, public ITouchController {
public:
    void Init(PuzzlePanel* puzzlePanel);
    // Starts the wait, unless something is held.
    void Show();
    // Ends the wait and the hint, if something is held: a touch on the background is no sign of understanding.
    void Hide();

    void OnTouchSimple_Down(const Touches&, int) override { Hide(); }
    void OnTouchSimple_Up(const Touches&, int, int) override { Show(); }

private:
    void OnDestroy() override;
    bool CanHint() const;
    Routine OnShow_Delay();

    Ref<PuzzlePanel> _puzzlePanel;
    bool _isShow = false;
    // Where the finger presses, and where it lets go.
    Ref<Transform> _markFrom;
    Ref<Transform> _markTo;
};

}  // namespace hayloft
