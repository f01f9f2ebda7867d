// What a touch object does, and whom it tells, when fingers press, hold and leave it.

#include "touch/TouchObject.h"
#include "touch/TouchObject_Lifter.h"
#include "touch/TouchObject_Velocity.h"

namespace hayloft {

void TouchObject::OnTouch_EventDown(const Touches& touches) {
    // Only the first touch of the list drives the swipe and the lift, and only if it is still
    // down.
    const TouchRecord record = FirstRecord(touches, true);
    if (_swipe && record) _swipe->OnTouch_Down(record->touchDownPositionStruct);
    if (_isCanMove && _lifter && record) {
        TouchObject_Lifter::actionLifter& onStep = _lifter->OnLifter_PositionUpdate;
        // Bound before the lift starts, so that its first step already has a handler; one that is
        // present is kept.
        if (!onStep) onStep = {this, &TouchObject::OnLifter_PositionUpdate};
        _lifter->OnTouch_Down(record->curPositionStruct.WorldPos());
    }
    if (_isCanMove && _velocity) _velocity->ClearShift();
    // The receiver comes after the swipe, lift and velocity have been prepared for this press.
    if (_eventReceiverDown) _eventReceiverDown->OnTouch_Down(this, touches);
    OnTouchObject_TouchDown(this, touches);
}

// Only passes the news on; the swipe and the lift are finished in OnTouch_EventUpUniversal.
void TouchObject::OnTouch_EventUp(const Touches& touches) {
    if (_eventReceiverUp) _eventReceiverUp->OnTouch_Up(this, touches);
    OnTouchObject_TouchUp(this, touches);
}

void TouchObject::OnTouch_EventUpOutside(const Touches& touches) {
    if (_eventReceiverUp) _eventReceiverUp->OnTouch_UpOutside(this, touches);
    OnTouchObject_TouchUpOutside(this, touches);
}

void TouchObject::OnTouch_EventUpUniversal(const Touches& touches) {
    // Runs first, so that listeners find the object where the lift left it.
    OnTouch_EndAction(touches);
    if (_eventReceiverUp) _eventReceiverUp->OnTouch_UpUniversal(this, touches);
    OnTouchObject_TouchUpUniversal(this, touches);
}

void TouchObject::OnTouch_EventMove_DownUpdate(const Touches& touches) {
    if (_eventReceiverUpdate) _eventReceiverUpdate->OnTouch_DownMove_Update(this, touches);
    OnTouchObject_DownMove_Update(this, touches);
}

void TouchObject::OnTouch_EventDown_StayUpdate(const Touches& touches) {
    const TouchRecord record = FirstRecord(touches, false);
    if (_swipe && record) _swipe->OnTouch_Update(record->curPositionStruct);
    if (_eventReceiverUpdate) _eventReceiverUpdate->OnTouch_DownStay_Update(this, touches);
    OnTouchObject_DownStay_Update(this, touches);
}

// The receiver may replace the position; without one it passes through unchanged.
Vec3 TouchObject::OnTouch_EventDownPosition(Vec3 newWorldPos) {
    return _eventReceiverUpdate ? _eventReceiverUpdate->OnTouch_DownPosition(this, newWorldPos) : newWorldPos;
}

void TouchObject::SetTouchUpOutsideManual() {
    Touches touches;
    // Collected before SetTouchEnd, because ended fingers are left out of the list. The position
    // is a plain zero, so listeners should take it from the records.
    for (const int finger : GetTouchesFingerID()) touches.push_back({finger, Vec2(0), TouchPhase::Ended});
    SetTouchEnd();
    // Called directly, so the lift is committed even when _isCanMove is off, unlike in
    // OnTouch_EndAction.
    CommitLift();
    OnTouch_EventUpOutside(touches);
}

TouchRecord TouchObject::FirstRecord(const Touches& touches, bool onlyTouches) const {
    return touches.empty() ? nullptr : GetTouchStruct(touches.front().fingerId, onlyTouches);
}

void TouchObject::OnTouch_EndAction(const Touches& touches) {
    // Ended records are accepted because SetTouchPosition has already cleared the flag of a finger
    // whose phase is Ended.
    const TouchRecord record = FirstRecord(touches, false);
    if (_swipe && record) _swipe->OnTouch_Up(record->curPositionStruct);
    if (_isCanMove) CommitLift();
}

// Moves the object by what the lift had shifted its picture, so that the picture stays where it was let go.
void TouchObject::CommitLift() {
    if (!_lifter) return;
    const Vec3 offset = _lifter->OnTouch_Up();
    // An object at (1, 1) whose lift returned (0, 2) ends at (1, 3).
    MoveTransform().SetPosition(MoveTransform().Position() + offset);
}

void TouchObject::OnLifter_PositionUpdate(Vec2 shift) {
    // Only reports the shift, with no depth; the object itself is moved in CommitLift.
    if (_eventReceiverLifter) _eventReceiverLifter->OnTouch_LifterUpdate(this, {shift, 0});
}

void TouchObject::OnSwipe_Swipe(TouchObject_Swipe::SWIPE_DIRECTION swipeDirection) {
    if (_eventReceiverSwipe) _eventReceiverSwipe->OnTouch_Swipe(this, swipeDirection);
}

}  // namespace hayloft
