#pragma once

#include <optional>
#include <vector>

#include "platform/scene/Transform.h"
#include "touch/ITouchObject.h"

namespace hayloft {

class Collider2D;
class ObjectSize;
class SpriteRenderer;
class TouchObject_Lifter;
class TouchObject_Velocity;

// The groups in which touch objects are locked and unlocked.
NAMED_ENUM(TOUCH_OBJECT_TAG, none = 0, def = 100, popup = 200, ui = 300, levelcomplete = 400, all = 9999);

// Makes its object answer fingers, once SetTouchable has registered it with the TouchController: where it is hit,
// whether it follows the finger, and who is told.
class TouchObject : public Component {
public:
    NAMED_MEMBER_ENUM(TOUCH_REGESTRATION_TYPE, none, spriteRenderer, collider2D, objectSize, list_spriteRenderer,
                      list_collider2D, list_objectSize);
    NAMED_MEMBER_ENUM(CAMERA_USING_TYPE, Main, UI, Custom);
    using COORDINATE_USING_TYPE = hayloft::COORDINATE_USING_TYPE;
    using actionTouchObject = Event<void(TouchObject*, const Touches&)>;

    static void Describe(Type<TouchObject>& type);

    // Each is raised after the bound receiver has been told; see ITouchObject.h.
    actionTouchObject OnTouchObject_TouchDown;
    actionTouchObject OnTouchObject_TouchUp;
    actionTouchObject OnTouchObject_TouchUpOutside;
    actionTouchObject OnTouchObject_TouchUpUniversal;
    actionTouchObject OnTouchObject_DownMove_Update;
    actionTouchObject OnTouchObject_DownStay_Update;

    // Switching it off drops its fingers without a release.
    void SetTouchable(bool flag);
    // Binds the receivers, the lifter and the swipe detector. Every registration does this.
    void Init();

    TOUCH_OBJECT_TAG Tag() const { return _touchObjectTag; }
    bool IsCanMove() const { return _isCanMove; }
    void SetIsCanMove(bool isCanMove) { _isCanMove = isCanMove; }
    bool IsLockToCheck() const { return _isLockToCheck; }
    // Locking and unlocking both end its fingers without a release.
    void SetIsLockToCheck(bool isLocked);
    TouchObject_Lifter* Lifter() const { return _lifter; }
    Camera& GetWatchCamera() const;
    Transform& MoveTransform();
    virtual float GetZOrder() const { return _transform->Position().z; }

    // Inside the hit area and outside the exclusion area.
    bool CheckContainsPos(Vec3 point, bool isScreenPos) const;
    static bool CheckContainsPos_SpriteRenderer(const SpriteRenderer* spriteRenderer, Vec3 worldPoint);
    bool CheckContainsPos_Collider2D(const Collider2D* collider2D, Vec3 screenPoint) const;
    static bool CheckContainsPos_ObjectSize(ObjectSize* objectSize, Vec3 worldPoint, float leastSize = 0);
    // From now on the hit area is that box.
    void SetHitArea(ObjectSize* objectSize);
    // The box around those parts of the hit area that are switched on.
    std::optional<Rect> HitBounds() const;

    // With `onlyTouches`, only a finger that is still down counts.
    TouchRecord GetTouchStruct(int fingerID, bool onlyTouches) const;
    std::vector<int> GetTouchesFingerID() const;
    TouchRecord SetTouchPosition(Vec3 screenPos, int fingerID, TouchPhase touchPhase);
    void SetTouchEnd();
    void SetTouchEnd(int fingerID);
    void SetTouchEndExcept(int fingerID);
    // Lets go of its fingers as a release outside that the dispatcher never sees, ahead of handing them on.
    void SetTouchUpOutsideManual();

    // From where the finger came down to the object's centre; the largest float for a finger that is not down.
    float GetStartTouchDistance(int fingerID) const;
    // How far its fingers moved in the last frame, added up.
    float GetUpdateTouchDistance() const;
    // Of the drag, in world units a second.
    Vec2 GetShiftVelocity() const;
    float GetShiftVelocityMagnitude() const { return glm::length(GetShiftVelocity()); }
    float GetLifterLocalMoveTime() const;

    // Where a displacement of the finger, or none, takes the object, at the depth of held things.
    Vec3 GetMovePosition(const PositionStruct* shiftStruct);
    void UpdateMovePosition(Vec3 newWorldPos);

    // The dispatcher's notifications.
    void OnTouch_EventDown(const Touches& touches);
    void OnTouch_EventUp(const Touches& touches);
    void OnTouch_EventUpOutside(const Touches& touches);
    void OnTouch_EventUpUniversal(const Touches& touches);
    void OnTouch_EventMove_DownUpdate(const Touches& touches);
    void OnTouch_EventDown_StayUpdate(const Touches& touches);
    Vec3 OnTouch_EventDownPosition(Vec3 newWorldPos);

private:
    // A hit area or an exclusion area, as its settings stand.
    struct Area;

    Area HitArea() const;
    Area ExclusionArea() const;
    TouchRecord FirstRecord(const Touches& touches, bool onlyTouches) const;
    void OnTouch_EndAction(const Touches& touches);
    void CommitLift();
    void OnLifter_PositionUpdate(Vec2 shift);
    void OnSwipe_Swipe(TouchObject_Swipe::SWIPE_DIRECTION swipeDirection);

    Ref<Transform> _transform;
    Ref<SceneObject> _objectEventReceiver;
    TOUCH_OBJECT_TAG _touchObjectTag = TOUCH_OBJECT_TAG::def;
    TOUCH_REGESTRATION_TYPE _touchRegType = TOUCH_REGESTRATION_TYPE::none;
    TOUCH_REGESTRATION_TYPE _touchNotWorkType = TOUCH_REGESTRATION_TYPE::none;
    CAMERA_USING_TYPE _cameraUsingType = CAMERA_USING_TYPE::Main;
    Ref<Camera> _cameraCustom;
    bool _isCanMove = false;
    bool _isCanSwipe = false;

    Ref<SpriteRenderer> _spriteRenderer;
    Ref<Collider2D> _collider2D;
    Ref<ObjectSize> _sizeGetter;
    std::vector<Ref<SpriteRenderer>> _spritesRenderer;
    std::vector<Ref<Collider2D>> _colliders2D;
    std::vector<Ref<ObjectSize>> _sizesGetter;

    // A hit area that is measured by an ObjectSize is at least this wide and high, however small the picture.
    float _leastHitSize = 0;
    Ref<SpriteRenderer> _notWorkSpriteRenderer;
    Ref<Collider2D> _notWorkCollider2D;
    Ref<ObjectSize> _notWorkSizeGetter;
    std::vector<Ref<SpriteRenderer>> _notWorkSpritesRenderer;
    std::vector<Ref<Collider2D>> _notWorkColliders2D;
    std::vector<Ref<ObjectSize>> _notWorkSizesGetter;

    COORDINATE_USING_TYPE _moveCoordUsing = COORDINATE_USING_TYPE::worldPoint;
    Ref<Transform> _moveTransform;
    Ref<TouchObject_Lifter> _lifter;
    Ref<TouchObject_Velocity> _velocity;
    float _moveZOrder = -50;
    Ref<TouchObject_Swipe> _swipe;

    Ref<ITouchObject_Down> _eventReceiverDown;
    Ref<ITouchObject_Up> _eventReceiverUp;
    Ref<ITouchObject_Update> _eventReceiverUpdate;
    Ref<ITouchObject_Swipe> _eventReceiverSwipe;
    Ref<ITouchObject_Lifter> _eventReceiverLifter;
    bool _isLockToCheck = false;
    std::vector<TouchRecord> _touchesStruct;
};

}  // namespace hayloft
