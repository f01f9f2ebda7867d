/*
 * Moves a slot between the panel's column, the finger and a target. A touch lifts it out of the
 * column to the screen root; the release asks the slot container for a point and flies the slot
 * there, or back to the place kept in _localPos. All moves end in SetPos, which runs one tween at
 * a time and calls the next step by its handler name. The panel hears of touches and arrivals
 * through the callbacks.
 */
#include "puzzle/panel/Puzzle_Slot.h"

#include "audio/AudioController.h"
#include "platform/reflect/Type.h"
#include "platform/tween/Tween.h"
#include "puzzle/ScreenRoot.h"
#include "puzzle/panel/PuzzlePanel.h"
#include "touch/TouchObject_Lifter.h"

namespace hayloft {
namespace {

constexpr float kFlightSecondsPerUnit = 0.125f;
constexpr float kGlideTime = 0.5f;

}  // namespace

void Puzzle_Slot::Describe(Type<Puzzle_Slot>& type) {
    type.Base<ObjectPoolItem>();
    type.Field("_touchObject", &Puzzle_Slot::_touchObject).OrOwn().Required();
    type.Field("_slotContainer", &Puzzle_Slot::_slotContainer);
    type.Handler("OnPoint_Complete", &Puzzle_Slot::OnPoint_Complete);
    type.Handler("OnBack_Complete", &Puzzle_Slot::OnBack_Complete);
    type.Handler("OnUpdate_Complete", &Puzzle_Slot::OnUpdate_Complete);
}

void Puzzle_Slot::Init(PuzzlePanel* panel, Puzzle_Object* puzzleObject) {
    _panel = panel;
    _puzzleObject = puzzleObject;
    // Without a container of its own the slot takes over the piece's, and centres it on itself.
    if (!_slotContainer) {
        _slotContainer = puzzleObject->SlotContainer();
        _slotContainer->RootTransform().SetParent(_transform);
        _slotContainer->RootTransform().SetLocalPosition(Vec3(0));
    }
    _slotContainer->Init(puzzleObject, this);
    // The size comes from the piece, so _puzzleObject has to be set by now.
    _touchObject->SetHitArea(&GetObjectSize());
    _touchObject->Init();
}

Vec2 Puzzle_Slot::GripOffset() const {
    const TouchObject_Lifter* lifter = _touchObject->Lifter();
    return lifter ? lifter->GetTransform().Position() - _slotContainer->RootTransform().Position() : Vec3(0);
}

void Puzzle_Slot::OnTouch_Down(TouchObject*, const Touches&) {
    AudioController::Instance().PlaySound(SOUND_TYPE::Common_puzzle_tap);
    // A glide still running would keep pulling the slot towards its place in the column.
    Tween::Stop(Object());
    // Away from the column, the slot does not move along when the panel makes way.
    MoveUnderScreenRoot(*_transform);
    _slotContainer->OnTouch_Down(_touchObject->GetLifterLocalMoveTime());
    OnSlot_TouchDown(this);
}

void Puzzle_Slot::OnTouch_UpUniversal(TouchObject*, const Touches&) {
    // Another finger that is still on it would drag it off its flight.
    _touchObject->SetTouchEnd();
    _puzzlePoint = _slotContainer->GetPoint();
    if (_puzzlePoint) {
        SetPos_Point(_puzzlePoint);
    } else {
        SetPos_Back();
    }
    OnSlot_TouchUp(this);
}

float Puzzle_Slot::PrepareFlight(Transform& parent, Vec3 localPos) {
    _transform->SetParent(&parent);
    // Read after the change of parent, so that both ends of the distance are in the same space.
    // From (3, 4) to (0, 0) is 5 units, which take 0.625 seconds.
    const Vec2 from = _transform->LocalPosition();
    _transform->SetLocalPosition({from, localPos.z});
    return glm::distance(from, Vec2(localPos)) * kFlightSecondsPerUnit;
}

void Puzzle_Slot::SetPos_Point(Puzzle_Point* point) {
    // The piece must not be picked up again in mid-flight.
    SetTouchable(false);
    _puzzlePoint = point;
    const float time = PrepareFlight(point->ObjectContainer(), Vec3(0));
    _puzzleObject->SetCollect_Start();
    // Comes before SetPos, which with a time of 0 runs OnPoint_Complete at once.
    _slotContainer->SetCollect(time, point);
    SetPos(Vec3(0), time, TweenEase::easeOutSine, "OnPoint_Complete");
}

void Puzzle_Slot::OnPoint_Complete() {
    _slotContainer->FinishTransform();
    // The piece passes to the target before the slot is switched off, or it would vanish along
    // with it.
    _puzzleObject->RootTransform().SetParent(&_puzzlePoint->ObjectContainer());
    _transform->SetParent(&_panel->SlotsContainer());
    Object().SetActive(false);
    // The piece counts as collected before the panel hears of it and looks for slots to offer
    // next.
    _puzzleObject->SetCollect_Complete();
    OnSlot_PointComplete(this);
}

void Puzzle_Slot::SetPos_Back() {
    AudioController::Instance().PlaySound(SOUND_TYPE::Common_take_item);
    const float time = PrepareFlight(_panel->SlotsContainer(), _localPos);
    _slotContainer->SetBack(time);
    SetPos(_localPos, time, TweenEase::easeOutSine, "OnBack_Complete");
}

void Puzzle_Slot::SetPos_Start(Vec3 localPos) {
    SetPos(localPos, 0, TweenEase::easeOutSine, "");
}

void Puzzle_Slot::SetPos_Update(Vec3 localPos) {
    // A held slot has another parent, and a glide would tear it from the finger. SetPos_Back uses
    // the remembered place later.
    if (_transform->Parent() != &_panel->SlotsContainer()) {
        _localPos = localPos;
    } else {
        SetPos(localPos, Object().IsActive() ? kGlideTime : 0, TweenEase::easeOutBack, "OnUpdate_Complete");
    }
}

void Puzzle_Slot::SetPos(Vec3 localPos, float time, TweenEase easeType, std::string_view oncomplete) {
    _localPos = localPos;
    Tween::Stop(Object());
    if (time > 0) {
        // Only x and y are tweened, so the depth has to be right beforehand. PrepareFlight sees to
        // that for flights.
        Tween::MoveTo(Object(), {.x = localPos.x,
                                 .y = localPos.y,
                                 .isLocal = true,
                                 .time = time,
                                 .ease = easeType,
                                 .onComplete = oncomplete});
        return;
    }
    _transform->SetLocalPosition(localPos);
    if (!oncomplete.empty()) Object().Call(oncomplete);
}

}  // namespace hayloft
