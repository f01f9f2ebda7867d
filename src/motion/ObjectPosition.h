#pragma once

#include "common/GeneralEnums.h"
#include "motion/ObjectSize.h"

namespace hayloft {

// Places an object against the edges of the view, on any screen: it works out where the object shows, where it hides,
// and where a show starts from.
class ObjectPosition : public Component {
public:
    // An object shows just inside the named edge and hides just outside it.
    NAMED_MEMBER_ENUM(MARGIN_TYPE, None, Left, Right, Top, Bottom, Top_left, Top_right, Bottom_left, Bottom_right,
                      Center, Current);
    // When a new point is taken. `outside_` leaves an object that is already farther in (showing) or out (hiding).
    NAMED_MEMBER_ENUM(USING_TYPE, allways, outside_x, outside_y, outside_xy, never);
    static void Describe(Type<ObjectPosition>& type);

    // Works out the points and moves the object to its start: Init the first time only, ReInit always.
    void Init();
    void ReInit();
    // From where the object is now.
    void CalculateShowPos();
    // The show-from and hide points, from the show point.
    void CalculateHidePos();

    Vec3 ShowPos() const { return _showPos; }
    Vec3 HidePos() const { return _hidePos; }
    Vec3 ShowFromPos() const { return _showFromMarginType == MARGIN_TYPE::None ? _hidePos : _showFromPos; }
    void SetShowPos(Vec3 pos) { _showPos = pos; }
    void SetHidePos(Vec3 pos) { _hidePos = pos; }
    // These two move the object to the point.
    void SetShowPos() { Place(*_transform, _showPos); }
    void SetHidePos() { Place(*_transform, _hidePos); }

    // In the space of the points, which is local or the world's.
    Vec3 PositionOf(const Transform& transform) const {
        return _isLocal ? transform.LocalPosition() : transform.Position();
    }
    void Place(Transform& transform, Vec3 pos) const {
        _isLocal ? transform.SetLocalPosition(pos) : transform.SetPosition(pos);
    }
    ObjectSize* GetObjectSize() const { return _objectSize; }
    Vec2 ShowOffset() const { return _showOffset; }
    Vec2 HideOffset() const { return _hideOffset; }
    // Counts from the next CalculateHidePos.
    void SetHideOffset(Vec2 offset) { _hideOffset = offset; }
    VISIBLE_STATE StartVisibleState() const { return _startVisibleState; }

    Vec3 GetPos(MARGIN_TYPE type, VISIBLE_STATE visibleType, Vec3 position) const;
    Vec3 CheckByUsing(Vec3 newpos, Vec3 oldpos, VISIBLE_STATE visibleType) const;
    Vec3 GetCameraPosition() const;

    // Changes one direction's margin and works its points out again.
    void SetMargin(VISIBLE_STATE visibleState, MARGIN_TYPE marginType);
    // These take a direction of -1, 0 or 1 on each axis, and leave the points as they are.
    static MARGIN_TYPE GetMarginType(int x, int y);
    void SetMarginType_Show(int x, int y) { _showMarginType = GetMarginType(x, y); }
    void SetMarginType_ShowFrom(int x, int y) { _showFromMarginType = GetMarginType(x, y); }
    void SetMarginType_Hide(int x, int y) { _hideMarginType = GetMarginType(x, y); }
    void SetMarginType_All(int x, int y) {
        _showMarginType = _showFromMarginType = _hideMarginType = GetMarginType(x, y);
    }

    void Check(ContentCheck& check) const override;

private:
    Vec2 Offset(VISIBLE_STATE visibleType) const {
        return visibleType == VISIBLE_STATE::show ? _showOffset : _hideOffset;
    }
    Vec3 AtEdge(IntVec2 side, VISIBLE_STATE visibleType, Vec3 position) const;

    Ref<Transform> _transform;
    Ref<ObjectSize> _objectSize;
    CAMERA_TYPE _useCameraType = CAMERA_TYPE::Main;
    MARGIN_TYPE _showMarginType = MARGIN_TYPE::None;
    USING_TYPE _showUsingType = USING_TYPE::allways;
    // With None, shows start from the hide point.
    MARGIN_TYPE _showFromMarginType = MARGIN_TYPE::None;
    // Has no say: the show-from point lies in the hide direction and follows that rule.
    USING_TYPE _showFromUsingType = USING_TYPE::allways;
    MARGIN_TYPE _hideMarginType = MARGIN_TYPE::None;
    USING_TYPE _hideUsingType = USING_TYPE::allways;
    Vec2 _showOffset{0};
    Vec2 _hideOffset{0};
    VISIBLE_STATE _startVisibleState = VISIBLE_STATE::show;
    // The points are the local position plus the offsets, whatever the margins.
    bool _isLocal = false;

    bool _isInit = false;
    Vec3 _showPos{0};
    Vec3 _showFromPos{0};
    Vec3 _hidePos{0};
};

}  // namespace hayloft
