#pragma once

#include "platform/scene/Component.h"
#include "touch/PositionStruct.h"

namespace hayloft {

// Notices a short, quick flick, once for each press, and reports its main direction.
class TouchObject_Swipe : public Component {
public:
    NAMED_MEMBER_ENUM(SWIPE_DIRECTION, None, Up, Down, Left, Right);
    // Look once, at the release, or in every frame that the finger is held.
    NAMED_MEMBER_ENUM(DETECT_TYPE, touch_up, touch_update);
    using actionSwipe = Callback<void(SWIPE_DIRECTION)>;

    static void Describe(Type<TouchObject_Swipe>& type);

    actionSwipe OnSwipe_Swipe;

    void OnTouch_Down(const PositionStruct& ps);
    void OnTouch_Update(const PositionStruct& ps);
    void OnTouch_Up(const PositionStruct& ps);
    // The way from the press to that point; zero when it is too short for a swipe.
    Vec2 GetSwipeDirection(const PositionStruct& curPs) const;
    void CheckSwipe(const PositionStruct& ps);

private:
    static constexpr float _swipeMinMagnitude = 0.125f;
    static constexpr float _swipeMaxTime = 0.35f;

    DETECT_TYPE _detectType = DETECT_TYPE::touch_update;

    bool _isTouchDown = false;
    PositionStruct _startPs;
    double _touchDownTime = 0;
};

}  // namespace hayloft
