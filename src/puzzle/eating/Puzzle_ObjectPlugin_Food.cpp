/*
 * Makes a puzzle object edible in one or more pieces. Touches on the object are passed to the
 * pieces, and their completion callbacks come back here, where the food counts as eaten up once no
 * piece is left. A release goes through SetTouchUp, which throws the food if it is not eaten up.
 * Growing is optional: if the object has a grow plugin, it is told of used-up pieces and of the
 * end of a fall.
 */
#include "puzzle/eating/Puzzle_ObjectPlugin_Food.h"

#include "motion/Object_Falling.h"
#include "platform/reflect/Type.h"
#include "puzzle/Puzzle_Object.h"
#include "puzzle/eating/Puzzle_ObjectPlugin_Grow.h"
#include "touch/TouchController.h"

namespace hayloft {

void Puzzle_ObjectPlugin_Food::Describe(Type<Puzzle_ObjectPlugin_Food>& type) {
    type.Field("_falling", &Puzzle_ObjectPlugin_Food::_falling).OrOwn().Required();
    type.Field("_actionEatComplete", &Puzzle_ObjectPlugin_Food::_actionEatComplete);
    type.Field("_actionTouchUp", &Puzzle_ObjectPlugin_Food::_actionTouchUp);
    type.Field("_eatingPieces", &Puzzle_ObjectPlugin_Food::_eatingPieces);
}

void Puzzle_ObjectPlugin_Food::init() {
    _pluginGrow = _puzzleObject->GetPlugin<Puzzle_ObjectPlugin_Grow>();
    for (Puzzle_EatingPiece* piece : PresentPieces()) {
        piece->OnEatingPiece_EatComplete = {this, &Puzzle_ObjectPlugin_Food::OnEatingPiece_EatComplete};
        piece->Init(false);
    }
    _falling->Init(&_puzzleObject->GetObjectSize());
}

std::vector<Puzzle_EatingPiece*> Puzzle_ObjectPlugin_Food::PresentPieces() const {
    std::vector<Puzzle_EatingPiece*> pieces(_eatingPieces.begin(), _eatingPieces.end());
    // Empty entries are dropped so that the loops need no null test. OnEatingPiece_EatComplete
    // reads _eatingPieces itself, because there an empty entry has to count.
    std::erase(pieces, nullptr);
    return pieces;
}

void Puzzle_ObjectPlugin_Food::ReInit() {
    _isEatComplete = false;
    for (Puzzle_EatingPiece* piece : PresentPieces()) piece->ReInit();
}

void Puzzle_ObjectPlugin_Food::SetActive(bool flag) {
    // Inactive food passes for eaten up, so SetTouchUp does not throw it unless _actionEatComplete
    // is `none`.
    _isEatComplete = !flag;
    _isActive = flag;
    _puzzleObject->SetTouchable(flag);
}

void Puzzle_ObjectPlugin_Food::OnTouch_Down(const Touches&) {
    for (Puzzle_EatingPiece* piece : PresentPieces()) piece->OnTouch_Down();
}

void Puzzle_ObjectPlugin_Food::OnTouch_UpUniversal(const Touches&) {
    if (_actionTouchUp != ACTION::none) SetTouchUp();
}

void Puzzle_ObjectPlugin_Food::LeaveTheHand() {
    for (Puzzle_EatingPiece* piece : PresentPieces()) piece->OnTouch_UpUniversal();
    _puzzleObject->SetTouchable(false);
}

void Puzzle_ObjectPlugin_Food::SetTouchUp() {
    LeaveTheHand();
    // The food has left the hand in either case. With `none`, even eaten-up food is thrown.
    if (_isEatComplete && _actionEatComplete != ACTION::none) return;
    Throw(_puzzleObject->GetTouchObject(), *_falling, {this, &Puzzle_ObjectPlugin_Food::OnFall_Complete});
}

void Puzzle_ObjectPlugin_Food::OnEatingPiece_EatComplete() {
    // This is called for each piece that is used up, not just for the last.
    if (_pluginGrow) _pluginGrow->EatComplete();
    const bool isEatenUp = std::ranges::all_of(
        _eatingPieces, [](const Puzzle_EatingPiece* piece) { return piece && piece->IsComplete(); });
    if (isEatenUp) {
        // Set before the manual release below: if that leads to SetTouchUp, the flag keeps the
        // eaten-up food from being thrown.
        _isEatComplete = true;
        if (_actionEatComplete == ACTION::touchup) {
            TouchController::instance->TouchObjectUp_Manual(&_puzzleObject->GetTouchObject());
        }
    }
    // It is back at its place to regrow, and no finger may drag it away from there.
    if (_pluginGrow && _pluginGrow->IsGrow()) LeaveTheHand();
    // Listeners come last, so a listener that calls ReInit or SetActive(true) does not have its
    // work undone by LeaveTheHand. The local result is used, as the steps between may have changed
    // _isEatComplete.
    if (isEatenUp) OnObjectPlugin_EatingComplete(this);
}

void Puzzle_ObjectPlugin_Food::OnFall_Complete() {
    // The grow plugin goes first, so listeners find its work on the fallen food already done.
    if (_pluginGrow) _pluginGrow->FallComplete();
    OnObjectPlugin_FallComplete(this);
}

}  // namespace hayloft
