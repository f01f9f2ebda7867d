/*
 * Turns presses, holds and releases into camera steps. A press picks the finger to follow, and
 * each hold update either drags the view or, while a movable object is held, scrolls it when that
 * finger nears an edge. Release starts a routine that repeats the last step ever more weakly.
 * _moveType tells these phases apart: manual while scrolling by finger, auto_ while gliding, stay
 * at rest.
 */
#include "camera/CameraScroll.h"

#include "platform/scene/Time.h"
#include "platform/system/Screen.h"
#include "touch/TouchController.h"
#include "touch/TouchObject.h"
#include "ui/popups/PopupsController.h"

namespace hayloft {
namespace {

// Edge scrolling slows down this many times faster than it speeds up.
constexpr float kRelaxRate = 3;
// The release speeds that give no glide and the longest one, and that one's seconds along each axis.
constexpr Vec2 kGlideSpeeds{0.1f, 5};
constexpr Vec2 kLongestGlide{0.5f, 0.2f};
// A glide of smaller steps ends at a border.
constexpr float kLeastOvershoot = 0.05f;

}  // namespace

int CameraScroll::GetTouchesCount(const Touches& touches, bool _isObjectCanMove) {
    const std::vector<TouchObject*> held = TouchController::instance->GetTouchesObjects(touches);
    return static_cast<int>(std::ranges::count(held, _isObjectCanMove, &TouchObject::IsCanMove));
}

void CameraScroll::OnTouch_Down(const Touches& touches) {
    // A press on an object that does not follow the finger belongs to that object and starts no
    // scroll.
    if (!_isActive || GetTouchesCount(touches, false) > 0 || touches.empty()) return;
    const std::vector<TouchObject*> held = TouchController::instance->GetTouchesObjects(touches);
    TouchController::instance->TouchesResetAll(held.empty() ? nullptr : held.front());
    StopMoveToPoint();
    // The first finger alone steers. _isTouchDown goes with this one entry: both are set here and
    // cleared on release, which is why the hold update may call front().
    _swipeTouches = {touches.front()};
    _isTouchDown = true;
    _dirrectionSign = 1;
    _curBorderShift = 0;
    // Otherwise a release without a drag could glide on with the step of an earlier one.
    _prevShift = Vec2(0);
    StopAvtoMove();
}

void CameraScroll::OnTouch_DownUpdate(const Touches& touches) {
    if ((PopupsController::instance && PopupsController::instance->IsOpen()) || !_isTouchDown) return;
    const TouchRecord finger = TouchController::instance->GetSimpleTouchStruct(_swipeTouches.front().fingerId);
    if (!finger) return;
    const PositionStruct back = TouchController::instance->GetSimpleUpdatPositionShift(_swipeTouches);
    if (GetTouchesCount(touches, true) > 0) {
        OnShiftUpdate(OnAxis(EdgeShift(finger->curPositionStruct.ScreenPos()[Axis()], back.ScreenPos()[Axis()])));
        return;
    }
    // The shift points back to where the finger was, so the camera moves against the finger and
    // the background stays under it.
    const Vec2 shift = back.WorldPos();
    if (shift != Vec2(0)) _moveType = MOVE_TYPE::manual;
    OnShiftUpdate(shift);
}

// Both in pixels; the shift leads from where the finger is back to where it was.
float CameraScroll::EdgeShift(float fingerAt, float fingerShift) {
    const auto length = static_cast<float>(Screen::Size()[Axis()]);
    // The exact middle belongs to neither side, so the last step is repeated.
    if (fingerAt == length / 2) return _curBorderShift;
    const float side = Sign(fingerAt - length / 2);
    // With shares of 0.25 and a length of 1000, the zones are below 250 and above 750.
    const bool isInZone = side < 0 ? fingerAt < _dragObjectsScrollBorder.x * length
                                   : fingerAt > (1 - _dragObjectsScrollBorder.y) * length;
    const bool isRunning = _moveType == MOVE_TYPE::manual;
    // The shift points backwards, so a negative product means the finger is moving outward. A
    // resting finger keeps pushing only if scrolling has already begun.
    const bool pushes = isInZone && (fingerShift * side < 0 || (fingerShift == 0 && isRunning));
    if (!pushes && !isRunning) return _curBorderShift;

    const float growth = Time::Delta() * _dragObjectsScrollSpeedVelocity * (pushes ? 1 : -kRelaxRate);
    // Multiplying by side makes the step a positive size while it grows or shrinks. At the low
    // edge, a step of -0.05 with a growth of 0.002 becomes -0.052. A step left over from the other
    // side turns negative here and is clamped to 0.
    _curBorderShift = side * std::clamp(_curBorderShift * side + growth, 0.0f, _dragObjectsScrollSpeedMax);
    _moveType = MOVE_TYPE::manual;
    return _curBorderShift;
}

void CameraScroll::OnTouch_Up(actionCameraScroll onActionComplete) {
    // While an object is still being moved the press stays in force, and this callback is not
    // kept.
    if (!_isTouchDown || TouchController::instance->GetMovingObjectCount() > 0) return;
    _onActionComplete = std::move(onActionComplete);
    const float velocity = TouchController::instance->GetScrollVelocity();
    _swipeTouches.clear();
    _isTouchDown = false;
    _dirrectionSign = 1;
    StartRoutine("OnAvtoShift_Update", OnAvtoShift_Update(velocity));
}

Routine CameraScroll::OnAvtoShift_Update(float velocity) {
    // A speed of 2.55 gives a strength of 0.5, so a glide of 0.25 seconds along x or 0.1 along y.
    // At 0.1 or less there is no glide and the callback runs straight away.
    const float strength = Clamp01((std::abs(velocity) - kGlideSpeeds.x) / (kGlideSpeeds.y - kGlideSpeeds.x));
    const float glideTime = strength * kLongestGlide[Axis()];
    const float firstShift = _prevShift[Axis()];
    for (float elapsed = 0; elapsed < glideTime;) {
        _moveType = MOVE_TYPE::auto_;
        elapsed += Time::Delta();
        OnShiftUpdate(OnAxis(Lerp(firstShift, 0.0f, elapsed / glideTime)));
        // Over a border, a glide that began with a small step ends early; one with a larger first
        // step runs its full time.
        if (CheckCamBorderOut() != 0 && std::abs(firstShift) < kLeastOvershoot) break;
        co_await NextFrame();
    }
    _moveType = MOVE_TYPE::stay;
    _onActionComplete.Take()();
}

void CameraScroll::StopAvtoMove() {
    // A finger's scroll is left alone. A glide cut short here does not run its callback.
    if (_moveType != MOVE_TYPE::auto_) return;
    StopRoutine("OnAvtoShift_Update");
    _moveType = MOVE_TYPE::stay;
}

}  // namespace hayloft
