/*
 * Keeps the registries behind the touch dispatch: the watched objects, the event receivers and the
 * locked groups. A group's lock is written onto its watched objects and also remembered in
 * _lockTag, so that AddObject can apply it to later arrivals. Manual presses and lifts build
 * touches of their own and send them through OnTouch_Began and OnTouch_Ended, the same way that
 * real fingers take. Registry entries may have lost their target, so the lookups here skip or drop
 * null ones.
 */
#include "touch/TouchController.h"

#include "camera/CameraController.h"
#include "platform/reflect/Type.h"
#include "touch/TouchController_ObjectSort.h"
#include "touch/TouchObject_Velocity.h"

namespace hayloft {
namespace {

bool IsInGroup(const TouchObject& object, TOUCH_OBJECT_TAG group) {
    return group == TOUCH_OBJECT_TAG::all || object.Tag() == group;
}

bool IsHeld(const TouchObject* object) {
    return !object->IsLockToCheck() && !object->GetTouchesFingerID().empty();
}

}  // namespace

void TouchController::Describe(Type<TouchController>& type) {
    type.Field("_isUseMultitouch", &TouchController::_isUseMultitouch);
    type.Field("_objectSort", &TouchController::_objectSort).OrOwn();
    type.Field("_velocity", &TouchController::_velocity).OrOwn();
}

// Adding a watched object again runs its Init but does not list it twice. A lock that was set on a
// watched object alone survives this, since only a newcomer has an outdated lock lifted.
void TouchController::AddObject(TouchObject* obj) {
    if (!obj) return;
    obj->Init();
    const bool isNew = !CheckObjectAdd(obj);
    if (IsLocked(obj->Tag())) {
        obj->SetIsLockToCheck(true);
    } else if (isNew && obj->IsLockToCheck()) {
        // It was away when its group was unlocked.
        obj->SetIsLockToCheck(false);
    }
    if (isNew) _watchTouchObject.emplace_back(obj);
}

void TouchController::RemoveObject(const TouchObject* obj) {
    std::erase_if(_watchTouchObject, [&](const TouchObject* watched) { return watched == obj; });
}

void TouchController::RemoveObjects(TOUCH_OBJECT_TAG objectTag) {
    // Entries whose object is gone are swept out as well, and the null test has to come first
    // because IsInGroup reads the tag.
    std::erase_if(_watchTouchObject, [&](const TouchObject* obj) { return !obj || IsInGroup(*obj, objectTag); });
}

bool TouchController::CheckObjectAdd(const TouchObject* obj) const {
    // A null argument is refused first, or it would match the entry of a destroyed object.
    return obj && std::ranges::find(_watchTouchObject, obj, &Ref<TouchObject>::Get) != _watchTouchObject.end();
}

void TouchController::LockWatchObject(TOUCH_OBJECT_TAG objectTag, bool flag) {
    using enum TOUCH_OBJECT_TAG;
    if (flag && objectTag == all) {
        // `all` is stored as the separate groups, because IsLocked compares exact tags. After one
        // lock of `all`, unlocking popup leaves def, ui and levelcomplete locked.
        _lockTag.insert(_lockTag.end(), {def, popup, ui, levelcomplete});
    } else if (flag) {
        _lockTag.push_back(objectTag);
    } else if (objectTag == all) {
        // Unlocking `all` also forgets groups that were locked one by one or several times.
        _lockTag.clear();
    } else if (IsLocked(objectTag)) {
        _lockTag.erase(std::ranges::find(_lockTag, objectTag));
    }
    for (TouchObject* obj : WatchedObjects()) {
        if (IsInGroup(*obj, objectTag)) obj->SetIsLockToCheck(flag);
    }
}

void TouchController::AddEventReceiver(ITouchController* e) {
    if (e && !GetEventStruct(e)) _eventStruct.push_back({e});
}

void TouchController::RemoveEventReceiver(const ITouchController* e) {
    std::erase_if(_eventStruct, [&](const auto& entry) { return !entry.eventReceiver || entry.eventReceiver == e; });
}

void TouchController::EnableEventReceiver(const ITouchController* e, bool flag) {
    if (TouchController_EventStruct* entry = GetEventStruct(e)) entry->isReceiveEnable = flag;
}

TouchController_EventStruct* TouchController::GetEventStruct(const ITouchController* e) {
    for (TouchController_EventStruct& entry : _eventStruct) {
        // The test of e keeps a null argument from matching the entry of a destroyed receiver.
        if (e && entry.eventReceiver == e) return &entry;
    }
    return nullptr;
}

void TouchController::AddObjectWithTouch(TouchObject* obj, const Touches& touches) {
    if (!obj || touches.empty()) return;
    const Camera& camera = *CameraController::instance->Main();
    // The object is moved under the first finger before it hears of the press, so its handler
    // finds it in place.
    obj->MoveTransform().SetPosition(camera.ScreenToWorldPoint(GetScreenTouchPos(touches.front())));
    AddObject(obj);
    // The touches are recorded as begun whatever their real phase, since for this object the hold
    // starts now. Its press is then delivered directly, so receivers get no OnTouch_Down for it.
    for (const Touch& touch : touches)
        obj->SetTouchPosition(GetScreenTouchPos(touch), touch.fingerId, TouchPhase::Began);
    obj->OnTouch_EventDown(touches);
}

TouchRecord TouchController::TouchObjectUp_Manual(const TouchObject* obj) {
    const std::vector<int> fingers = obj ? obj->GetTouchesFingerID() : std::vector<int>();
    if (fingers.empty()) return nullptr;
    // The record is fetched before the lift, whose handlers may change what the object holds. The
    // lift concerns the finger and not just this object: whatever else that finger holds is
    // released too.
    TouchRecord record = obj->GetTouchStruct(fingers.front(), true);
    OnTouch_Ended({record->AsLifted()});
    return record;
}

void TouchController::TouchObjectDown_Manual(const TouchObject* obj, int fingerId, Vec2 screenPos) {
    // The press goes through the usual hit test over the watched objects, so it reaches this
    // object only if the point lies on it, and it may reach others there.
    if (obj && obj->GetTouchStruct(fingerId, false)) OnTouch_Began({{fingerId, screenPos, TouchPhase::Began}});
}

// The fingers are gathered first and lifted in one batch, so no handler runs during the scan. A
// finger that holds two objects is listed once. If it also holds the excepted object, that one is
// released with the rest.
void TouchController::TouchesResetAll(const TouchObject* objectExcept) {
    Touches lifted;
    for (const TouchObject* obj : WatchedObjects()) {
        if (obj == objectExcept) continue;
        for (const int finger : obj->GetTouchesFingerID()) {
            if (std::ranges::count(lifted, finger, &Touch::fingerId) > 0) continue;
            lifted.push_back(obj->GetTouchStruct(finger, true)->AsLifted());
        }
    }
    if (!lifted.empty()) OnTouch_Ended(lifted);
}

std::vector<TouchObject*> TouchController::GetTouchesObjects(const Touches& touches) const {
    std::vector<int> fingers;
    for (const Touch& touch : touches) fingers.push_back(touch.fingerId);
    return GetTouchesObjects(fingers);
}

std::vector<TouchObject*> TouchController::GetTouchesObjects(const std::vector<int>& fingers) const {
    std::vector<TouchObject*> held;
    for (const int finger : fingers) {
        for (TouchObject* obj : WatchedObjects()) {
            if (obj->GetTouchStruct(finger, true)) held.push_back(obj);
        }
    }
    return held;
}

int TouchController::GetTouchObjectsCount() const {
    return static_cast<int>(std::ranges::count_if(WatchedObjects(), IsHeld));
}

int TouchController::GetMovingObjectCount() const {
    const auto isDragged = [](const TouchObject* obj) { return obj->IsCanMove() && IsHeld(obj); };
    return static_cast<int>(std::ranges::count_if(WatchedObjects(), isDragged));
}

float TouchController::GetScrollVelocity() const {
    return _velocity ? _velocity->GetVelocityMagnitude() : 0;
}

PositionStruct TouchController::GetSimpleUpdatPositionShift(const Touches& touches) const {
    std::vector<PositionStruct> shifts;
    for (const Touch& touch : touches) {
        if (const TouchRecord record = FindRecord(_simpleTouchStructGUI, touch.fingerId)) {
            // The difference runs from the current point back to the previous one: a finger that
            // went from x 10 to x 14 gives -4. Fingers without a record are left out of the
            // average, and with none at all the result is zero.
            shifts.emplace_back(record->prevPositionStruct).SetDiff(record->curPositionStruct);
        }
    }
    PositionStruct average;
    average.SetAverage(shifts);
    return average;
}

// These conditions mirror the ones that OnFrame and OnTouch_Began apply to a press, apart from the
// hit test, and must change along with them.
bool TouchController::CanBePressed(const TouchObject& obj) const {
    return _isWatchEnable && !obj.IsLockToCheck() && obj.Object().IsActive() && CheckObjectAdd(&obj);
}

// A finger may be lifted while the application is in the background, and without this its object
// could stay held.
void TouchController::OnFocus(bool hasFocus) {
    if (!hasFocus) TouchesResetAll();
}

std::vector<TouchObject*> TouchController::WatchedObjects() const {
    std::vector<TouchObject*> objects;
    objects.reserve(_watchTouchObject.size());
    for (TouchObject* obj : _watchTouchObject) {
        if (obj) objects.push_back(obj);
    }
    return objects;
}

bool TouchController::IsLocked(TOUCH_OBJECT_TAG objectTag) const {
    return std::ranges::find(_lockTag, objectTag) != _lockTag.end();
}

}  // namespace hayloft
