/*
 * Turns the scene points of a hint into a program for the finger. Each kind of hint drops the null
 * and inactive points, picks from the rest and calls the finger's matching Set function. When too
 * few points are left it returns false before touching the finger, which then keeps its earlier
 * program. Points are judged at the moment of the call, so the same hint can fail now and work
 * later.
 */
#include "ui/tutorial/TutorialController_Info.h"

#include "common/Helper.h"
#include "platform/reflect/Type.h"
#include "platform/render/Camera.h"
#include "ui/tutorial/TutorialFinger.h"

namespace hayloft {
namespace {

// In the units of the border that CheckCameraView gets, and taken off it there.
constexpr float kBorderTolerance = 0.025f;

}  // namespace

void TutorialController_Info::Describe(Type<TutorialController_Info>& type) {
    type.Field("_infoName", &TutorialController_Info::_infoName);
}

const std::string& TutorialController_Info::InfoName() {
    // Stored at the first request, so renaming the object later does not rename the hint.
    if (_infoName.empty()) _infoName = Object().Name();
    return _infoName;
}

Transform* TutorialController_Info::GetPoint(Transform* point) {
    return point && point->Object().IsActive() ? point : nullptr;
}

Transform* TutorialController_Info::GetPointRnd(const HintPoints& points, bool onlyCameraView, Vec2 camBorder) {
    HintPoints candidates = ActivePoints(points);
    if (onlyCameraView) {
        // Nulls are already gone here, so the dereference holds.
        std::erase_if(candidates, [&](const Ref<Transform>& point) { return !CheckCameraView(*point, camBorder); });
    }
    return Helper::GetListRnd(candidates);
}

bool TutorialController_Info::CheckCameraView(const Transform& point, Vec2 camBorder) {
    const Ref<Camera> camera = Camera::Main();
    // With a border of 0.525 and a view 10 units wide the margin is 0.05, so x must lie between
    // 0.05 and 0.95. A border under the tolerance would go negative; the max makes it 0, which
    // means the whole viewport.
    const Vec2 margin = glm::max(camBorder - kBorderTolerance, 0.0f) / camera->ViewSize();
    return Rect::Between(margin, 1.0f - margin).Contains(camera->WorldToViewportPoint(point.Position()));
}

// Taken by value, so erasing leaves the hint's own list whole for the next call, when other points
// may be active.
HintPoints TutorialController_Info::ActivePoints(HintPoints points) {
    std::erase_if(points, [](Transform* point) { return !GetPoint(point); });
    return points;
}

void TutorialController_InfoDrag::Describe(Type<TutorialController_InfoDrag>& type) {
    type.Base<TutorialController_Info>();
    type.Field("_pointsFrom", &TutorialController_InfoDrag::_pointsFrom);
    type.Field("_pointsTo", &TutorialController_InfoDrag::_pointsTo);
}

bool TutorialController_InfoDrag::CheckFingerParams() const {
    return !ActivePoints(_pointsFrom).empty() && !ActivePoints(_pointsTo).empty();
}

bool TutorialController_InfoDrag::SetFingerParams(TutorialFinger& finger) const {
    Transform* from = GetPointRnd(_pointsFrom);
    Transform* to = GetPointRnd(_pointsTo);
    // Both ends are drawn before the finger is touched, so a missing one leaves no half-set drag.
    if (!from || !to) return false;
    finger.Set_Drag({from, to});
    return true;
}

void TutorialController_InfoMove::Describe(Type<TutorialController_InfoMove>& type) {
    type.Base<TutorialController_Info>();
    type.Field("_pointsPath", &TutorialController_InfoMove::_pointsPath);
}

bool TutorialController_InfoMove::CheckFingerParams() const {
    // One point gives a place but no movement, so a path needs two.
    return ActivePoints(_pointsPath).size() >= 2;
}

bool TutorialController_InfoMove::SetFingerParams(TutorialFinger& finger) const {
    if (!CheckFingerParams()) return false;
    // Erasing keeps the order: with the middle one of three points inactive, the finger goes
    // straight from the first to the third.
    finger.Set_Drag(ActivePoints(_pointsPath));
    return true;
}

void TutorialController_InfoRotation::Describe(Type<TutorialController_InfoRotation>& type) {
    type.Base<TutorialController_Info>();
    type.Field("_points", &TutorialController_InfoRotation::_points);
    type.Field("_radius", &TutorialController_InfoRotation::_radius);
    type.Field("_animTime", &TutorialController_InfoRotation::_animTime);
    type.Field("_turnCount", &TutorialController_InfoRotation::_turnCount);
}

bool TutorialController_InfoRotation::SetFingerParams(TutorialFinger& finger) const {
    Transform* center = GetPointRnd(_points);
    if (!center) return false;
    // The angle is read once, here. If the point turns later, the start of the circle does not
    // follow, though its centre follows the point's position.
    finger.Set_Rotation(center, _animTime, _radius, center->Angle(), _turnCount);
    return true;
}

void TutorialController_InfoTouch::Describe(Type<TutorialController_InfoTouch>& type) {
    type.Base<TutorialController_Info>();
    type.Field("_points", &TutorialController_InfoTouch::_points);
}

bool TutorialController_InfoTouch::SetFingerParams(TutorialFinger& finger) const {
    Transform* point = GetPointRnd(_points);
    if (!point) return false;
    // With a single point handed over, the finger presses the same one in every round until the
    // hint is set again.
    finger.Set_Touch({point});
    return true;
}

}  // namespace hayloft
