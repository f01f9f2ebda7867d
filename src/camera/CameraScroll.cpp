/*
 * Moves the game camera along one axis and keeps its view between two borders. Init sets the
 * borders and decides whether there is room to scroll at all. Requested moves run as a tween,
 * while drags and glides come in as steps through OnShiftUpdate, and both place the camera through
 * MoveToPoint_Update. Moves and glides share one callback slot, so storing a new callback drops
 * the old one.
 */
#include "camera/CameraScroll.h"

#include "camera/CameraController.h"
#include "platform/reflect/Type.h"
#include "platform/tween/Tween.h"

namespace hayloft {

void CameraScroll::Describe(Type<CameraScroll>& type) {
    type.Field("_axisType", &CameraScroll::_axisType);
    type.Field("_dragObjectsScrollBorder", &CameraScroll::_dragObjectsScrollBorder);
    type.Field("_dragObjectsScrollSpeedMax", &CameraScroll::_dragObjectsScrollSpeedMax);
    type.Field("_dragObjectsScrollSpeedVelocity", &CameraScroll::_dragObjectsScrollSpeedVelocity);
    type.Field("_borderScrollOut", &CameraScroll::_borderScrollOut);
    type.Field("_borderScrollSpeedOut", &CameraScroll::_borderScrollSpeedOut);
    type.Field("_borderPointMin", &CameraScroll::_borderPointMin);
    type.Field("_borderPointMax", &CameraScroll::_borderPointMax);
    type.Handler("MoveToPoint_Update", &CameraScroll::MoveToPoint_Update);
    type.Handler("MoveToPoint_Complete", &CameraScroll::MoveToPoint_Complete);
}

void CameraScroll::Init() {
    const bool hasMarkers = _borderPointMin && _borderPointMax;
    // Equal borders leave no room for the view, which makes the scroll inactive.
    Init(hasMarkers ? Vec2(_borderPointMin->Position()[Axis()], _borderPointMax->Position()[Axis()]) : Vec2(0));
}

void CameraScroll::Init(Vec2 border) {
    _border = border;
    StopRoutine("OnAvtoShift_Update");
    _moveType = MOVE_TYPE::stay;
    // With borders -5 and 5 and a view 3.6 long, 3.6 < 10 makes it active, and the centre may rest
    // between -3.2 and 3.2.
    _isActive = 2 * HalfView() < border.y - border.x;
}

void CameraScroll::MoveToPoint(float to, float speed, TweenEase easeType, actionCameraScroll onActionComplete) {
    // A refused request drops its callback without calling it.
    if (!_isActive || _isTouchDown) return;
    _onActionComplete = std::move(onActionComplete);
    to = std::min(std::max(to, _border.x + HalfView()), _border.y - HalfView());
    // Comes before the flag is raised, since stopping clears it.
    StopMoveToPoint();
    _isMoveToPoint = true;
    // The callback then runs before this method returns.
    if (speed == 0) {
        MoveToPoint_Update(to);
        MoveToPoint_Complete();
        return;
    }
    Tween::Value(Object(), {.from = Center(),
                            .to = to,
                            .time = Tween::Duration(to - Center(), speed),
                            .ease = easeType,
                            .onUpdate = "MoveToPoint_Update",
                            .onComplete = "MoveToPoint_Complete"});
}

void CameraScroll::MoveToPoint_Update(float val) {
    Transform& camera = *CameraController::instance->MainTransform();
    Vec3 position = camera.Position();
    position[Axis()] = val;
    camera.SetPosition(position);
}

void CameraScroll::MoveToPoint_Complete() {
    _isMoveToPoint = false;
    // The slot is emptied before the call, so the callback can request another move and store its
    // own.
    _onActionComplete.Take()();
}

void CameraScroll::StopMoveToPoint() {
    if (std::exchange(_isMoveToPoint, false)) Tween::Stop(Object());
}

int CameraScroll::CheckCamBorderOut() const {
    if (Center() - HalfView() < _border.x) return -1;
    return Center() + HalfView() > _border.y ? 1 : 0;
}

Vec2 CameraScroll::GetShiftToBorder(Vec2 shift, Vec2 border) const {
    // Room below is never positive and room above never negative, so the clamp's bounds stay in
    // order. With borders -5 and 5, half a view of 1.8 and the centre at 2.7, the room above is
    // 0.5, and a shift of 0.8 is cut to 0.5. A view already past a border has no room that way but
    // can still come back.
    const float roomBelow = std::min(border.x - Center() + HalfView(), 0.0f);
    const float roomAbove = std::max(border.y - Center() - HalfView(), 0.0f);
    shift[Axis()] = std::clamp(shift[Axis()], roomBelow, roomAbove);
    return shift;
}

void CameraScroll::OnShiftUpdate(Vec2 shift) {
    constexpr float kLeastSquaredShift = 1e-10f;
    // A skipped step leaves _prevShift at the last real one.
    if (glm::dot(shift, shift) < kLeastSquaredShift) return;
    shift *= static_cast<float>(_dirrectionSign);
    const Vec2 inside = GetShiftToBorder(shift, _border);
    Vec2 over = shift - inside;
    if (over[Axis()] != 0) {
        const float overhang = over[Axis()] > 0 ? Center() + HalfView() - _border.y : _border.x - Center() + HalfView();
        const float slack = _borderScrollOut != 0 ? Clamp01(1 - overhang / _borderScrollOut) : 0;
        // The part beyond the border weakens as the view hangs further over. With _borderScrollOut
        // at 0.6 and an overhang of 0.3, slack is 0.5 and the factor about 0.71; at 0.6 it is 0.
        // Before the border is reached, slack is 1 and nothing is lost.
        over *= std::sin(slack * kPi / 2);
    }
    const Vec2 limits = _border + Vec2(-_borderScrollOut, _borderScrollOut);
    _prevShift = inside + GetShiftToBorder(over, limits);
    const float moved = Center() + _prevShift[Axis()];
    // Both parts were measured from the same old centre, so their sum can pass the outer limit and
    // is clamped once more.
    MoveToPoint_Update(std::min(std::max(moved, limits.x + HalfView()), limits.y - HalfView()));
}

Vec2 CameraScroll::OnAxis(float length) const {
    return _axisType == AXIS_TYPE::x ? Vec2(length, 0) : Vec2(0, length);
}

float CameraScroll::Center() const {
    return CameraController::instance->MainTransform()->Position()[Axis()];
}

float CameraScroll::HalfView() const {
    return CameraController::CameraSize()[Axis()] / 2;
}

}  // namespace hayloft
