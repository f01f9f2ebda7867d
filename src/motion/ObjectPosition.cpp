/*
 * Works out the show, show-from and hide points of an object from its margins, the camera view and
 * the object's size. GetPos does this for one margin: it picks a base point, moves it to an edge
 * one axis at a time through AtEdge, and lets CheckByUsing decide whether the old position stays.
 * The show point starts from where the object is, and the other two start from the show point, so
 * the show point must be worked out first. Moving the object is a separate step.
 */
#include "motion/ObjectPosition.h"

#include "camera/CameraController.h"
#include "platform/content/ContentCheck.h"
#include "platform/reflect/Type.h"

namespace hayloft {
namespace {

using MARGIN_TYPE = ObjectPosition::MARGIN_TYPE;

// Read in both directions: SideOf finds the direction of a margin, and GetMarginType the margin of
// a direction. A new edge margin needs an entry here, or it counts as having no edge.
constexpr std::pair<MARGIN_TYPE, IntVec2> kSides[] = {
    {MARGIN_TYPE::Left, {-1, 0}},         {MARGIN_TYPE::Right, {1, 0}},         {MARGIN_TYPE::Top, {0, 1}},
    {MARGIN_TYPE::Bottom, {0, -1}},       {MARGIN_TYPE::Top_left, {-1, 1}},     {MARGIN_TYPE::Top_right, {1, 1}},
    {MARGIN_TYPE::Bottom_left, {-1, -1}}, {MARGIN_TYPE::Bottom_right, {1, -1}},
};

// The direction of a margin's edge or corner; zero for a margin without one.
IntVec2 SideOf(MARGIN_TYPE type) {
    for (const auto& [margin, side] : kSides) {
        if (margin == type) return side;
    }
    return {0, 0};
}

// How much of an edge a notch may cover. The left and bottom insets stand for the opposite edges too.
float SafeInset(IntVec2 side) {
    using enum CameraController::Orientation;
    if (side.x != 0 && CameraController::ScreenOrientation() == LandscapeLeft) return CameraController::SafeAres().x;
    if (side.y > 0 && CameraController::ScreenOrientation() == Portrait) return CameraController::SafeAres().y;
    return 0;
}

}  // namespace

void ObjectPosition::Describe(Type<ObjectPosition>& type) {
    type.Field("_transform", &ObjectPosition::_transform).OrOwn().Required();
    type.Field("_objectSize", &ObjectPosition::_objectSize).OrOwn();
    type.Field("_useCameraType", &ObjectPosition::_useCameraType);
    type.Field("_showMarginType", &ObjectPosition::_showMarginType);
    type.Field("_showUsingType", &ObjectPosition::_showUsingType);
    type.Field("_showFromMarginType", &ObjectPosition::_showFromMarginType);
    type.Field("_showFromUsingType", &ObjectPosition::_showFromUsingType);
    type.Field("_hideMarginType", &ObjectPosition::_hideMarginType);
    type.Field("_hideUsingType", &ObjectPosition::_hideUsingType);
    type.Field("_showOffset", &ObjectPosition::_showOffset);
    type.Field("_hideOffset", &ObjectPosition::_hideOffset);
    type.Field("_startVisibleState", &ObjectPosition::_startVisibleState);
    type.Field("_isLocal", &ObjectPosition::_isLocal);
}

void ObjectPosition::Check(ContentCheck& check) const {
    // Only AtEdge uses the size, and it is reached only for margins with a side on an object that
    // is not local. Other setups can do without one.
    for (const MARGIN_TYPE margin : {_showMarginType, _showFromMarginType, _hideMarginType}) {
        check.Require(_objectSize || _isLocal || SideOf(margin) == IntVec2(0), "_objectSize",
                      "an edge margin needs it");
    }
}

void ObjectPosition::Init() {
    // Later calls must not move an object that is already in play, so only ReInit clears this
    // flag.
    if (std::exchange(_isInit, true)) return;
    // The hide points build on _showPos, so this order matters.
    CalculateShowPos();
    CalculateHidePos();
    if (_startVisibleState == VISIBLE_STATE::show) SetShowPos();
    if (_startVisibleState == VISIBLE_STATE::hide) SetHidePos();
}

void ObjectPosition::ReInit() {
    _isInit = false;
    Init();
}

void ObjectPosition::CalculateShowPos() {
    // The result depends on where the object stands for margins that do not fix both axes. With
    // Current, an offset of 2 and the object at 5, the point is 7; once the object has moved
    // there, another call gives 9.
    _showPos = GetPos(_showMarginType, VISIBLE_STATE::show, _transform->Position());
}

void ObjectPosition::CalculateHidePos() {
    _showFromPos = GetPos(_showFromMarginType, VISIBLE_STATE::hide, _showPos);
    _hidePos = GetPos(_hideMarginType, VISIBLE_STATE::hide, _showPos);
}

Vec3 ObjectPosition::GetPos(MARGIN_TYPE type, VISIBLE_STATE visibleType, Vec3 position) const {
    const Vec3 offset(Offset(visibleType), 0);
    // A local placement returns here, so neither the given position nor the using rules affect it.
    if (_isLocal && visibleType != VISIBLE_STATE::none) return _transform->LocalPosition() + offset;

    Vec3 point = position;
    if (type == MARGIN_TYPE::Center) point = Vec3(Vec2(GetCameraPosition()), position.z) + offset;
    if (type == MARGIN_TYPE::Current) point += offset;
    const IntVec2 side = SideOf(type);
    // Each call sets one axis and keeps the other, so a corner is an edge on y followed by an edge
    // on x, and Left leaves y alone.
    if (side.y != 0) point = AtEdge({0, side.y}, visibleType, point);
    if (side.x != 0) point = AtEdge({side.x, 0}, visibleType, point);
    return CheckByUsing(point, position, visibleType);
}

Vec3 ObjectPosition::AtEdge(IntVec2 side, VISIBLE_STATE visibleType, Vec3 position) const {
    const int axis = side.x != 0 ? 0 : 1;
    const bool isShown = visibleType == VISIBLE_STATE::show;
    const float offset = Offset(visibleType)[axis];
    // A positive offset moves the object inwards when shown and outwards when hidden. With the
    // camera at 0, a view 20 wide, an offset of 1 and no inset, the right edge gives 10 - 1 = 9
    // for showing and 10 + 1 = 11 for hiding, before the object's size is added. The left edge
    // gives -9 and -11.
    const float fromCenter = CameraController::CameraSize()[axis] / 2 + (isShown ? -offset - SafeInset(side) : offset);
    // Inside the view the object meets the edge with its outer side, and outside with its inner one.
    const IntVec2 pivot = isShown ? side : -side;
    position[axis] =
        GetCameraPosition()[axis] + side[axis] * fromCenter + _objectSize->GetLocalDistance(pivot.x, pivot.y)[axis];
    return position;
}

Vec3 ObjectPosition::CheckByUsing(Vec3 newpos, Vec3 oldpos, VISIBLE_STATE visibleType) const {
    const bool isShown = visibleType == VISIBLE_STATE::show;
    const USING_TYPE rule = isShown ? _showUsingType : _hideUsingType;
    if (visibleType == VISIBLE_STATE::none || rule == USING_TYPE::allways) return newpos;
    if (rule == USING_TYPE::never) return oldpos;

    // Distances are taken from the camera on each axis, so one comparison serves opposite edges.
    // With the camera at 0, an object at 3 is already farther in than a show point of 9 and stays
    // at 3. When hiding, an old position of 15 is farther out than a new one of 11 and stays at
    // 15.
    const Vec3 oldReach = glm::abs(oldpos - GetCameraPosition());
    const Vec3 newReach = glm::abs(newpos - GetCameraPosition());
    const glm::bvec3 isBeyond = isShown ? glm::lessThan(oldReach, newReach) : glm::lessThan(newReach, oldReach);
    // outside_x can hold back only x, outside_y only y, and outside_xy each of them separately.
    // The depth is taken from the new point in all three.
    if (isBeyond.x && rule != USING_TYPE::outside_y) newpos.x = oldpos.x;
    if (isBeyond.y && rule != USING_TYPE::outside_x) newpos.y = oldpos.y;
    return newpos;
}

Vec3 ObjectPosition::GetCameraPosition() const {
    const CameraController& cameras = *CameraController::instance;
    return (_useCameraType == CAMERA_TYPE::Ui ? cameras.UITransform() : cameras.MainTransform())->Position();
}

void ObjectPosition::SetMargin(VISIBLE_STATE visibleState, MARGIN_TYPE marginType) {
    if (visibleState == VISIBLE_STATE::show) {
        _showMarginType = marginType;
        // The hide points still rest on the earlier show point until CalculateHidePos runs.
        CalculateShowPos();
    } else if (visibleState == VISIBLE_STATE::hide) {
        _hideMarginType = marginType;
        CalculateHidePos();
    }
}

MARGIN_TYPE ObjectPosition::GetMarginType(int x, int y) {
    for (const auto& [margin, side] : kSides) {
        if (side == IntVec2(x, y)) return margin;
    }
    // Zero on both axes means the centre, and a direction outside the table, such as (2, 0), gives
    // None.
    return x == 0 && y == 0 ? MARGIN_TYPE::Center : MARGIN_TYPE::None;
}

}  // namespace hayloft
