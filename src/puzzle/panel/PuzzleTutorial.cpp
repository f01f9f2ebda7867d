/*
 * Waits while nothing is held, then sets two marks for the drag hint: one on a visible slot, and
 * one where the finger has to let that slot's piece go. Touches and panel events drive Show and
 * Hide, and _isShow keeps a second wait from starting over the first. The controller and the panel
 * are checked again after the wait.
 */
#include "puzzle/panel/PuzzleTutorial.h"

#include "common/Helper.h"
#include "game/ConfigGames.h"
#include "motion/ObjectSize.h"
#include "platform/scene/Transform.h"
#include "puzzle/panel/PuzzlePanel.h"
#include "ui/tutorial/TutorialController.h"

namespace hayloft {
namespace {

float IdleDelay(int puzzlesDone) {
    // With none done the wait is 1 second, with nine 5, with ten 10, and from twenty on 20.
    if (puzzlesDone == 0) return 1;
    if (puzzlesDone < 10) return 5;
    if (puzzlesDone < 20) return 10;
    return 20;
}

bool IsAnythingHeld() {
    return TouchController::instance->GetTouchObjectsCount() > 0;
}

// Puts a mark at a place, from where it follows its carrier.
Transform& MoveMark(Ref<Transform>& mark, Transform& carrier, Vec2 place) {
    // Made on first use, then moved from carrier to carrier.
    if (!mark) mark = &SceneObject::Create("HintMark").GetTransform();
    mark->SetParent(&carrier);
    mark->SetPositionXY(place);
    return *mark;
}

}  // namespace

void PuzzleTutorial::Init(PuzzlePanel* puzzlePanel) {
    _puzzlePanel = puzzlePanel;
    puzzlePanel->OnPuzzlePanel_CollectComplete.Add(this, &PuzzleTutorial::Hide);
    puzzlePanel->OnPuzzlePanel_ShowComplete.Add(this, &PuzzleTutorial::Show);
    TouchController::instance->AddEventReceiver(this);
}

void PuzzleTutorial::OnDestroy() {
    // The controller may be gone before this component is.
    if (TouchController::instance) TouchController::instance->RemoveEventReceiver(this);
}

bool PuzzleTutorial::CanHint() const {
    return TutorialController::instance && _puzzlePanel;
}

void PuzzleTutorial::Show() {
    // Lifting one finger does not start the wait while another still holds something.
    if (IsAnythingHeld() || !CanHint() || _isShow) return;
    _isShow = true;
    StopRoutine("OnShow_Delay");
    StartRoutine("OnShow_Delay", OnShow_Delay());
}

void PuzzleTutorial::Hide() {
    if (!IsAnythingHeld() || !CanHint() || !_isShow) return;
    _isShow = false;
    StopRoutine("OnShow_Delay");
    TutorialController::instance->Hide();
}

Routine PuzzleTutorial::OnShow_Delay() {
    co_await Seconds(IdleDelay(ConfigGames::GetPuzzleCollectCount()));
    // The scene change drops the hint controller.
    if (!CanHint()) co_return;

    // A copy, so that the filter leaves the panel's own list alone. Slots beyond the first page
    // are inactive and drop out, as the child cannot see them.
    std::vector<Ref<Puzzle_Slot>> visible = _puzzlePanel->Slots();
    std::erase_if(visible, [](const Puzzle_Slot* slot) { return !slot->Object().IsActiveSelf(); });
    auto* info = TutorialController::instance->GetInfo<TutorialController_InfoDrag>("drag");
    if (visible.empty() || !info) co_return;

    const Puzzle_Slot* slot = Helper::GetListRnd(visible);
    const Puzzle_Point* target = Helper::GetListRnd(slot->SlotContainer().Points());
    // The slot and the target themselves lie at a piece's feet. A child who dragged between those would not get it in.
    const Vec2 drop = Vec2(target->ObjectContainer().Position()) + slot->GripOffset();
    info->PointsFrom() = {&MoveMark(_markFrom, slot->GetTransform(), slot->GetObjectSize().GetObjectPosition(0, 0))};
    // With the target at (1, 2) and a grip offset of (0, 0.5), this mark goes to (1, 2.5).
    info->PointsTo() = {&MoveMark(_markTo, target->RootTransform(), drop)};
    TutorialController::instance->Show();
}

}  // namespace hayloft
