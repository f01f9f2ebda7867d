/*
 * Keeps one record per finger and answers from those records which fingers are down, how far they
 * moved and how far from the object they landed. SetTouchPosition creates or refreshes a record;
 * the SetTouchEnd methods only clear its isTouches flag, so the last positions can still be read
 * while a release is handled. Switching the object off empties the list. Dragging takes two steps:
 * GetMovePosition works out a target without applying it, and UpdateMovePosition applies one and
 * feeds the velocity.
 */
#include "touch/TouchObject.h"

#include <limits>

#include "camera/CameraController.h"
#include "motion/ObjectSize.h"
#include "platform/physics/Collider2D.h"
#include "platform/reflect/Type.h"
#include "platform/render/SpriteRenderer.h"
#include "touch/TouchController.h"
#include "touch/TouchObject_Lifter.h"
#include "touch/TouchObject_Velocity.h"

namespace hayloft {
namespace {

template <class Receiver>
void Bind(Ref<Receiver>& receiver, const SceneObject& owner) {
    // A receiver already bound is kept, so running Init again does not search for it or replace
    // it.
    if (!receiver) receiver = owner.GetComponent<Receiver>();
}

}  // namespace

// The receivers and the finger records are not described here: Init and SetTouchPosition fill them
// at run time.
void TouchObject::Describe(Type<TouchObject>& type) {
    type.Field("_transform", &TouchObject::_transform).OrOwn().Required();
    type.Field("_objectEventReceiver", &TouchObject::_objectEventReceiver).OrOwn();
    type.Field("_touchObjectTag", &TouchObject::_touchObjectTag);
    type.Field("_touchRegType", &TouchObject::_touchRegType);
    type.Field("_touchNotWorkType", &TouchObject::_touchNotWorkType);
    type.Field("_cameraUsingType", &TouchObject::_cameraUsingType);
    type.Field("_cameraCustom", &TouchObject::_cameraCustom);
    type.Field("_isCanMove", &TouchObject::_isCanMove);
    type.Field("_isCanSwipe", &TouchObject::_isCanSwipe);
    type.Field("_spriteRenderer", &TouchObject::_spriteRenderer).OrOwn();
    type.Field("_collider2D", &TouchObject::_collider2D).OrOwn();
    type.Field("_sizeGetter", &TouchObject::_sizeGetter).OrOwn();
    type.Field("_spritesRenderer", &TouchObject::_spritesRenderer).OrOwn();
    type.Field("_colliders2D", &TouchObject::_colliders2D).OrOwn();
    type.Field("_sizesGetter", &TouchObject::_sizesGetter).OrOwn();
    type.Field("_leastHitSize", &TouchObject::_leastHitSize);
    type.Field("_notWorkSpriteRenderer", &TouchObject::_notWorkSpriteRenderer);
    type.Field("_notWorkCollider2D", &TouchObject::_notWorkCollider2D);
    type.Field("_notWorkSizeGetter", &TouchObject::_notWorkSizeGetter);
    type.Field("_notWorkSpritesRenderer", &TouchObject::_notWorkSpritesRenderer);
    type.Field("_notWorkColliders2D", &TouchObject::_notWorkColliders2D);
    type.Field("_notWorkSizesGetter", &TouchObject::_notWorkSizesGetter);
    type.Field("_moveCoordUsing", &TouchObject::_moveCoordUsing);
    type.Field("_moveTransform", &TouchObject::_moveTransform);
    type.Field("_lifter", &TouchObject::_lifter);
    type.Field("_velocity", &TouchObject::_velocity).OrOwn();
    type.Field("_moveZOrder", &TouchObject::_moveZOrder);
    type.Field("_swipe", &TouchObject::_swipe).OrOwn();
}

// Switching on needs a live TouchController, while switching off also works when there is none,
// and clears the records either way.
void TouchObject::SetTouchable(bool flag) {
    if (flag) {
        TouchController::instance->AddObject(this);
        return;
    }
    if (TouchController::instance) TouchController::instance->RemoveObject(this);
    _touchesStruct.clear();
}

void TouchObject::Init() {
    if (_objectEventReceiver) {
        Bind(_eventReceiverDown, *_objectEventReceiver);
        Bind(_eventReceiverUp, *_objectEventReceiver);
        Bind(_eventReceiverUpdate, *_objectEventReceiver);
        Bind(_eventReceiverSwipe, *_objectEventReceiver);
        Bind(_eventReceiverLifter, *_objectEventReceiver);
    }
    if (_lifter) _lifter->OnLifter_PositionUpdate = {this, &TouchObject::OnLifter_PositionUpdate};
    if (_swipe) _swipe->OnSwipe_Swipe = {this, &TouchObject::OnSwipe_Swipe};
}

void TouchObject::SetIsLockToCheck(bool isLocked) {
    _isLockToCheck = isLocked;
    // The records stay in the list, so a lookup that accepts ended fingers still finds them.
    SetTouchEnd();
}

Camera& TouchObject::GetWatchCamera() const {
    // The Custom setting needs _cameraCustom to be set, as it is dereferenced unchecked.
    if (_cameraUsingType == CAMERA_USING_TYPE::Custom) return *_cameraCustom;
    const CameraController& cameras = *CameraController::instance;
    return *Ref<Camera>(_cameraUsingType == CAMERA_USING_TYPE::UI ? cameras.UI() : cameras.Main());
}

// Falls back to the object's own transform and remembers it, which is why this cannot be const.
// With a separate _moveTransform, a drag moves that one, while GetZOrder still reads _transform.
Transform& TouchObject::MoveTransform() {
    if (!_moveTransform) _moveTransform = _transform;
    return *_moveTransform;
}

TouchRecord TouchObject::GetTouchStruct(int fingerID, bool onlyTouches) const {
    const TouchRecord record = FindRecord(_touchesStruct, fingerID);
    // Null means either an unknown finger or, with onlyTouches, one that has ended; callers must
    // test for it.
    return record && (record->isTouches || !onlyTouches) ? record : nullptr;
}

std::vector<int> TouchObject::GetTouchesFingerID() const {
    std::vector<int> fingers;
    for (const TouchRecord& record : _touchesStruct) {
        if (record->isTouches) fingers.push_back(record->fingerID);
    }
    return fingers;
}

TouchRecord TouchObject::SetTouchPosition(Vec3 screenPos, int fingerID, TouchPhase touchPhase) {
    const Camera& camera = GetWatchCamera();
    // Ended records count here, so a finger id that comes back reuses its record instead of
    // getting a second one.
    TouchRecord record = GetTouchStruct(fingerID, false);
    if (!record) record = AddRecord(_touchesStruct, fingerID);
    // Must come before the new position is written, or the step between frames would be lost.
    record->prevPositionStruct = record->curPositionStruct;
    record->curPositionStruct.SetScreenPos(screenPos, camera);
    if (touchPhase == TouchPhase::Began) {
        // A press has no step behind it. A reused record last at x = 5 and now pressed at x = 1
        // would otherwise report a move of 4.
        record->touchDownPositionStruct = record->prevPositionStruct = record->curPositionStruct;
        // Where the object stood at the press, as opposed to where the finger was.
        record->startPositionStruct.SetWorldPos(MoveTransform().Position(), camera);
    }
    record->isTouches = touchPhase != TouchPhase::Ended;
    return record;
}

void TouchObject::SetTouchEnd() {
    for (const TouchRecord& record : _touchesStruct) record->isTouches = false;
}

void TouchObject::SetTouchEnd(int fingerID) {
    // A finger without a record is ignored.
    if (const TouchRecord record = GetTouchStruct(fingerID, false)) record->isTouches = false;
}

// The named finger keeps its state: if it had already ended, it is not revived.
void TouchObject::SetTouchEndExcept(int fingerID) {
    for (const TouchRecord& record : _touchesStruct) {
        if (record->fingerID != fingerID) record->isTouches = false;
    }
}

float TouchObject::GetStartTouchDistance(int fingerID) const {
    const TouchRecord record = GetTouchStruct(fingerID, true);
    // The largest float loses to every real distance when the nearest object is sought.
    if (!record) return std::numeric_limits<float>::max();
    // Only the single objectSize kind measures to its box; the other kinds, lists included,
    // measure to the transform. Depth is dropped: a press at (3, 4) with the centre at (0, 0)
    // gives 5.
    const bool isMeasured = _touchRegType == TOUCH_REGESTRATION_TYPE::objectSize && _sizeGetter;
    const Vec2 center = isMeasured ? _sizeGetter->GetObjectPosition(0, 0) : _transform->Position();
    return glm::distance(Vec2(record->touchDownPositionStruct.WorldPos()), center);
}

float TouchObject::GetUpdateTouchDistance() const {
    float distance = 0;
    for (const TouchRecord& record : _touchesStruct) {
        if (!record->isTouches) continue;
        // Lengths are added, not vectors, so two fingers moving 3 units in opposite directions
        // give 6 rather than 0.
        distance += glm::length(Vec2(record->curPositionStruct.WorldPos() - record->prevPositionStruct.WorldPos()));
    }
    return distance;
}

Vec2 TouchObject::GetShiftVelocity() const {
    return _velocity ? _velocity->GetVelocity() : Vec2(0);
}

float TouchObject::GetLifterLocalMoveTime() const {
    return _lifter ? _lifter->GetTouch_MoveTime() : 0;
}

// Null leaves x and y as they are and changes only the depth.
Vec3 TouchObject::GetMovePosition(const PositionStruct* shiftStruct) {
    Vec3 position = MoveTransform().Position();
    if (shiftStruct) {
        const Camera& camera = GetWatchCamera();
        const Vec3 shift = shiftStruct->GetPos(_moveCoordUsing);
        // The shift is in the units of the chosen space, so the position is taken into that space,
        // shifted there and brought back.
        switch (_moveCoordUsing) {
            case COORDINATE_USING_TYPE::viewportPoint:
                position = camera.ViewportToWorldPoint(camera.WorldToViewportPoint(position) + shift);
                break;
            case COORDINATE_USING_TYPE::screenPoint:
                position = camera.ScreenToWorldPoint(camera.WorldToScreenPoint(position) + shift);
                break;
            case COORDINATE_USING_TYPE::worldPoint:
                position += shift;
                break;
        }
    }
    // The depth is replaced whatever the shift was: with the default -50, an object at (1, 2, 0)
    // shifted by (3, 0, 0) in world units goes to (4, 2, -50).
    return {Vec2(position), _moveZOrder};
}

void TouchObject::UpdateMovePosition(Vec3 newWorldPos) {
    // Must run before SetPosition, since afterwards the difference would be zero.
    if (_velocity) _velocity->AddShift(newWorldPos - MoveTransform().Position());
    MoveTransform().SetPosition(newWorldPos);
}

}  // namespace hayloft
