/*
 * Tests a press for a swipe by its age, then its length, then its longer axis. OnTouch_Down stores
 * the start that CheckSwipe measures from, so it must come before the other two handlers.
 */
#include "touch/TouchObject_Swipe.h"

#include "platform/reflect/Type.h"
#include "platform/scene/Time.h"

namespace hayloft {

void TouchObject_Swipe::Describe(Type<TouchObject_Swipe>& type) {
    type.Field("_detectType", &TouchObject_Swipe::_detectType);
}

void TouchObject_Swipe::OnTouch_Down(const PositionStruct& ps) {
    _startPs = ps;
    _touchDownTime = Time::Now();
    _isTouchDown = true;
}

void TouchObject_Swipe::OnTouch_Update(const PositionStruct& ps) {
    if (_isTouchDown && _detectType == DETECT_TYPE::touch_update) CheckSwipe(ps);
}

void TouchObject_Swipe::OnTouch_Up(const PositionStruct& ps) {
    if (_detectType == DETECT_TYPE::touch_up) CheckSwipe(ps);
    _isTouchDown = false;
}

Vec2 TouchObject_Swipe::GetSwipeDirection(const PositionStruct& curPs) const {
    const Vec2 way = curPs.WorldPos() - _startPs.WorldPos();
    return glm::length(way) < _swipeMinMagnitude ? Vec2(0) : way;
}

void TouchObject_Swipe::CheckSwipe(const PositionStruct& ps) {
    if (Time::Now() - _touchDownTime > _swipeMaxTime) return;
    const Vec2 way = GetSwipeDirection(ps);
    if (way == Vec2(0)) return;
    // Cleared before the callback, which keeps later updates of this press from reporting again.
    _isTouchDown = false;
    // The longer axis wins and a tie is vertical: (0.3, -0.1) is Right, (0.2, 0.2) is Up.
    if (std::abs(way.x) > std::abs(way.y)) {
        OnSwipe_Swipe(way.x > 0 ? SWIPE_DIRECTION::Right : SWIPE_DIRECTION::Left);
    } else {
        OnSwipe_Swipe(way.y > 0 ? SWIPE_DIRECTION::Up : SWIPE_DIRECTION::Down);
    }
}

}  // namespace hayloft
