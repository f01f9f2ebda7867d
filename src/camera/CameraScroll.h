#pragma once

#include "platform/scene/Component.h"
#include "platform/system/Input.h"
#include "platform/tween/TweenFunction.h"

namespace hayloft {

// Scrolls the game camera along one axis between two borders: under a finger on the background, gliding on after its
// release; toward the edge that an object is dragged to; or to a point on request. The screen that carries it passes
// the dispatcher's presses, holds and releases on to it.
class CameraScroll : public Component {
public:
    NAMED_MEMBER_ENUM(AXIS_TYPE, x, y);
    NAMED_MEMBER_ENUM(MOVE_TYPE, stay, manual, auto_);
    using actionCameraScroll = Action;

    static void Describe(Type<CameraScroll>& type);

    static inline Ref<CameraScroll> instance;

    // Between the two markers. Without both there is nowhere to scroll.
    void Init();
    // The lowest and the highest coordinate that the view's edges may reach.
    void Init(Vec2 border);
    Vec2 Border() const { return _border; }
    bool IsUsing() const { return _isMoveToPoint || _isTouchDown || _moveType != MOVE_TYPE::stay; }

    void OnTouch_Down(const std::vector<Touch>& touches);
    void OnTouch_DownUpdate(const std::vector<Touch>& touches);
    // The callback tells of the end of the glide.
    void OnTouch_Up(actionCameraScroll onActionComplete = nullptr);
    void StopAvtoMove();

    // At a speed of 0 the camera is there at once.
    void MoveToPoint(float to, float speed, TweenEase easeType, actionCameraScroll onActionComplete = nullptr);
    void MoveToPoint_Update(float val);
    void MoveToPoint_Complete();

    // How many of the objects under these fingers follow them, or do not.
    static int GetTouchesCount(const std::vector<Touch>& touches, bool _isObjectCanMove);
    // -1 or 1 while the view hangs over the low or the high border, else 0.
    int CheckCamBorderOut() const;
    // The part of the shift that keeps the view inside these borders.
    Vec2 GetShiftToBorder(Vec2 shift, Vec2 border) const;
    // One step, which gives less the further it pulls the view over a border.
    void OnShiftUpdate(Vec2 shift);

protected:
    void OnCreate() override { instance = this; }

private:
    int Axis() const { return static_cast<int>(_axisType); }
    Vec2 OnAxis(float length) const;
    float Center() const;
    float HalfView() const;
    float EdgeShift(float fingerAt, float fingerShift);
    void StopMoveToPoint();
    Routine OnAvtoShift_Update(float velocity);

    AXIS_TYPE _axisType = AXIS_TYPE::x;
    // The shares of the screen, at its low and its high edge, in which a dragged object scrolls the view.
    Vec2 _dragObjectsScrollBorder{0.25f};
    // The largest step of that scrolling, and how much its step grows in a second.
    float _dragObjectsScrollSpeedMax = 0.25f;
    float _dragObjectsScrollSpeedVelocity = 0.1f;
    // How far the view can be pulled over a border.
    float _borderScrollOut = 0;
    float _borderScrollSpeedOut = 1;
    Ref<Transform> _borderPointMin;
    Ref<Transform> _borderPointMax;
    Vec2 _border{0};
    MOVE_TYPE _moveType = MOVE_TYPE::stay;
    Vec2 _prevShift{0};
    float _curBorderShift = 0;
    bool _isTouchDown = false;
    // The borders are farther apart than the view is long.
    bool _isActive = true;
    int _dirrectionSign = 1;
    bool _isMoveToPoint = false;
    std::vector<Touch> _swipeTouches;
    actionCameraScroll _onActionComplete;
};

}  // namespace hayloft
