// The dispatcher's frame: reading the fingers, and handing out their presses, holds and releases.

#include "camera/CameraController.h"
#include "platform/system/Application.h"
#include "touch/TouchController.h"
#include "touch/TouchController_ObjectSort.h"
#include "touch/TouchObject_Velocity.h"

namespace hayloft {
namespace {

using ObjectNotification = void (TouchObject::*)(const Touches&);

// A locked object counts as not held, so a lock set by a handler takes effect in the later steps
// of the same frame.
bool Holds(const Touch& touch, const TouchObject& object) {
    return !object.IsLockToCheck() && object.GetTouchStruct(touch.fingerId, true);
}

TouchRecord Record(const Touch& touch, TouchObject& object) {
    return object.SetTouchPosition(TouchController::GetScreenTouchPos(touch), touch.fingerId, touch.phase);
}

bool Hits(const Touch& touch, const TouchObject& object) {
    return object.CheckContainsPos(TouchController::GetScreenTouchPos(touch), true);
}

// An object's touches are added one after another, so its entry, if it has one, is the last.
void AddTo(TouchBatch& batch, TouchObject* object, const Touch& touch) {
    if (batch.empty() || batch.back().touchObject != object) {
        batch.emplace_back(object, touch);
    } else {
        batch.back().AddTouch(touch);
    }
}

int Count(const TouchBatch& batch) {
    return static_cast<int>(batch.size());
}

// One owner's failure must not leave the other objects stuck to their fingers.
void TellObjects(const TouchBatch& batch, std::initializer_list<ObjectNotification> notifications) {
    for (const TouchController_TouchesStruct& entry : batch) {
        // One object receives all its notifications before the next object receives its first.
        // Each call is guarded separately, so a failure in the release handler does not keep the
        // universal release from the same object.
        for (const ObjectNotification notification : notifications) {
            Guarded([&] { (*entry.touchObject.*notification)(entry.touches); });
        }
    }
}

// Records the fingers that hold the object, and moves it by their average if it follows them.
void Drag(TouchObject& object, const Touches& touches) {
    std::vector<PositionStruct> shifts;
    for (const Touch& touch : touches) {
        // The hold is tested again here because receivers told at update_start may have locked the
        // object or lifted its finger.
        if (!Holds(touch, object)) continue;
        // The position is recorded even for an object that does not follow, so that its record
        // keeps up with the finger.
        const TouchRecord record = Record(touch, object);
        if (object.IsCanMove()) shifts.emplace_back(record->curPositionStruct).SetDiff(record->prevPositionStruct);
    }
    // Nothing was collected if no finger holds the object or it does not follow them, and it then
    // stays where it is.
    if (shifts.empty()) return;
    PositionStruct average;
    average.SetAverage(shifts);
    // The average keeps an object between its fingers: if one moves by 4 and the other rests, the
    // shift is 2. The proposed point passes through the object's owner, who may replace it, before
    // it is applied.
    object.UpdateMovePosition(object.OnTouch_EventDownPosition(object.GetMovePosition(&average)));
}

// Brings a finger's screen-wide record up to date.
const TouchStruct& Follow(std::vector<TouchRecord>& records, const Touch& touch, const Camera& camera) {
    PositionStruct point;
    point.SetScreenPos(TouchController::GetScreenTouchPos(touch), camera);
    // The lookup comes before a record is added, so `known` still tells a first sighting from a
    // later one.
    const TouchRecord known = FindRecord(records, touch.fingerId);
    TouchStruct& record = known ? *known : *AddRecord(records, touch.fingerId);
    const bool isPress = touch.phase == TouchPhase::Began;
    // A press or a first sighting starts with no movement. Otherwise a finger lifted at x 100 and
    // put down at x 700 would report a jump of 600.
    record.prevPositionStruct = known && !isPress ? record.curPositionStruct : point;
    record.curPositionStruct = point;
    if (isPress) record.touchDownPositionStruct = point;
    record.isTouches = touch.phase != TouchPhase::Ended;
    return record;
}

}  // namespace

// Each finger goes into one of three lists, and an empty list causes no notification. While
// watching is off the input is not even read, so objects held at that time get neither holds nor
// releases from here.
void TouchController::OnFrame() {
    if (!_isWatchEnable) return;
    const FrameTouches touches = GetTouches();
    if (!touches.began.empty()) OnTouch_Began(touches.began);
    if (!touches.moved.empty()) OnTouch_Moved(touches.moved);
    if (!touches.ended.empty()) OnTouch_Ended(touches.ended);
}

TouchController::FrameTouches TouchController::GetTouches() const {
    FrameTouches touches;
    const auto add = [&](int finger, Vec2 position, bool isPress, bool isRelease) {
        if (isPress) {
            touches.began.push_back({finger, position, TouchPhase::Began});
        } else if (isRelease) {
            touches.ended.push_back({finger, position, TouchPhase::Ended});
        } else {
            touches.moved.push_back({finger, position, TouchPhase::Moved});
        }
    };

    int firstFinger = 0;
    if (Application::IsDesktop()) {
        const Mouse& mouse = Input::GetMouse();
        // The release is tested besides the hold, because in the frame in which the button goes up
        // it may no longer count as held.
        if (mouse.isHeld || mouse.wentUp) add(kMouseFinger, mouse.position, mouse.wentDown, mouse.wentUp);
        firstFinger = kMouseFinger + 1;
    }
    for (const Touch& touch : Input::Touches()) {
        // On a desktop the numbers move up by one, so touch 0 becomes finger 1 and does not
        // collide with the mouse. Elsewhere touch 0 stays finger 0.
        add(firstFinger + touch.fingerId, touch.position, touch.phase == TouchPhase::Began, touch.IsOver());
        // Without multitouch only the first touch in the list is taken. The mouse is added before
        // this loop and is not affected.
        if (!_isUseMultitouch) break;
    }
    return touches;
}

// Each of the three handlers calls this first, so receivers and objects that ask for a finger's
// screen-wide record find the current frame in it.
void TouchController::SetSimpleScreenTouchPos(const Touches& touches) {
    const CameraController& cameras = *CameraController::instance;
    Vec3 shift{0};
    for (const Touch& touch : touches) {
        const TouchStruct& record = Follow(_simpleTouchStructGUI, touch, *cameras.UI());
        // The shifts are summed and not averaged: two fingers that each move by 3 add 6.
        shift += record.curPositionStruct.WorldPos() - record.prevPositionStruct.WorldPos();
        Follow(_simpleTouchStructMAIN, touch, *cameras.Main());
    }
    if (!_velocity) return;
    // A new press discards the movement gathered so far, so an earlier gesture does not carry over
    // into the new one. The shift added next is zero for a finger just pressed.
    if (std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0) _velocity->ClearShift();
    _velocity->AddShift(shift);
}

void TouchController::OnTouch_Began(const Touches& list_touch_begin) {
    SetSimpleScreenTouchPos(list_touch_begin);
    TouchBatch pressed;
    // The objects form the outer loop because AddTo looks only at the last entry. With the loops
    // swapped, an object under two fingers could get two entries.
    for (TouchObject* object : WatchedObjects()) {
        if (object->IsLockToCheck() || !object->Object().IsActive()) continue;
        for (const Touch& touch : list_touch_begin) {
            if (!Hits(touch, *object)) continue;
            Record(touch, *object);
            AddTo(pressed, object, touch);
        }
    }
    // Sorting comes before any object is moved or told of its press.
    if (_objectSort) _objectSort->OnTouch_Began_ListSort(pressed);
    for (const TouchController_TouchesStruct& entry : pressed) {
        TouchObject& object = *entry.touchObject;
        // A movable object takes its place before its press is announced. No shift is passed, as
        // the finger has not moved yet.
        if (object.IsCanMove()) object.UpdateMovePosition(object.GetMovePosition(nullptr));
    }
    OnTouchObject_EventDown(pressed);
    OnTouchSimple_EventDown(list_touch_begin, pressed);
}

void TouchController::OnTouch_Moved(const Touches& list_touch_moved) {
    SetSimpleScreenTouchPos(list_touch_moved);
    const std::vector<TouchObject*> objects = WatchedObjects();
    // An object is put into one of the two batches before anyone is told, and stays there for this
    // frame even if a handler changes whether it can move.
    TouchBatch moving, staying;
    for (TouchObject* object : objects) {
        for (const Touch& touch : list_touch_moved) {
            if (Holds(touch, *object)) AddTo(object->IsCanMove() ? moving : staying, object, touch);
        }
    }
    OnTouchSimple_EventDownUpdate(list_touch_moved, moving, staying, EVENT_SENDING_POSITION::update_start);
    // This runs over all the objects and not just the moving batch, since the staying ones need
    // their finger positions recorded too. The guard is needed because Drag calls into the
    // object's owner.
    for (TouchObject* object : objects) Guarded([&] { Drag(*object, list_touch_moved); });
    OnTouchObject_EventDown_MoveUpdate(moving);
    OnTouchObject_EventDown_StayUpdate(staying);
    OnTouchSimple_EventDownUpdate(list_touch_moved, moving, staying, EVENT_SENDING_POSITION::update_end);
}

void TouchController::OnTouch_Ended(const Touches& list_touch_ended) {
    SetSimpleScreenTouchPos(list_touch_ended);
    TouchBatch inside, outside;
    for (TouchObject* object : WatchedObjects()) {
        for (const Touch& touch : list_touch_ended) {
            // The hold is checked before the ended phase is written into the object's record by
            // the next step.
            if (!Holds(touch, *object)) continue;
            Record(touch, *object);
            AddTo(Hits(touch, *object) ? inside : outside, object, touch);
        }
    }
    OnTouchObject_EventUp(inside);
    // Two fingers may leave one object together. What the first has delivered, the second must not throw.
    for (const TouchController_TouchesStruct& released : inside) {
        const TouchObject* object = released.touchObject;
        // An object that is still registered and unlocked after its inside release keeps its
        // outside entry and hears of both. One that its handler has unregistered or locked loses
        // the outside entry, and is then missing from the outside count as well.
        if (CheckObjectAdd(object) && !object->IsLockToCheck()) continue;
        std::erase_if(outside, [&](const TouchController_TouchesStruct& entry) { return entry.touchObject == object; });
    }
    OnTouchObject_EventUpOutside(outside);
    OnTouchSimple_EventUp(list_touch_ended, inside, outside);
}

template <class Notification, class... Args>
void TouchController::TellReceivers(Notification notification, const Args&... args) {
    // The loop runs over a copy because a receiver may register or remove others while being told,
    // which would invalidate iterators into the original. One that is added meanwhile first hears
    // the next notification.
    for (const TouchController_EventStruct& entry : std::vector(_eventStruct)) {
        ITouchController* receiver = entry.eventReceiver;
        // One that an earlier receiver has just switched off is skipped; one that it has removed is still told.
        const TouchController_EventStruct* latest = GetEventStruct(receiver);
        // A destroyed receiver gives null and is skipped. For one that was removed meanwhile, the
        // flag in the copied entry decides.
        if (receiver && (latest ? *latest : entry).isReceiveEnable)
            Guarded([&] { (receiver->*notification)(args...); });
    }
}

void TouchController::OnTouchObject_EventDown(const TouchBatch& batch) {
    // Receivers hear this only if an object was hit, while OnTouchSimple_Down also reports fingers
    // that hit nothing, with a count of 0.
    if (!batch.empty()) TellReceivers(&ITouchController::OnTouch_Down, batch);
    TellObjects(batch, {&TouchObject::OnTouch_EventDown});
}

void TouchController::OnTouchObject_EventUp(const TouchBatch& batch) {
    if (!batch.empty()) TellReceivers(&ITouchController::OnTouch_Up, batch);
    // The order in the list matters: the specific release comes first, then the universal one.
    TellObjects(batch, {&TouchObject::OnTouch_EventUp, &TouchObject::OnTouch_EventUpUniversal});
}

void TouchController::OnTouchObject_EventUpOutside(const TouchBatch& batch) {
    // Receivers get no batch for releases outside. They learn of them only through the count in
    // OnTouchSimple_Up.
    TellObjects(batch, {&TouchObject::OnTouch_EventUpOutside, &TouchObject::OnTouch_EventUpUniversal});
}

void TouchController::OnTouchObject_EventDown_MoveUpdate(const TouchBatch& batch) {
    TellObjects(batch, {&TouchObject::OnTouch_EventMove_DownUpdate});
}

void TouchController::OnTouchObject_EventDown_StayUpdate(const TouchBatch& batch) {
    TellObjects(batch, {&TouchObject::OnTouch_EventDown_StayUpdate});
}

void TouchController::OnTouchSimple_EventDown(const Touches& touches, const TouchBatch& pressed) {
    TellReceivers(&ITouchController::OnTouchSimple_Down, touches, Count(pressed));
}

void TouchController::OnTouchSimple_EventUp(const Touches& touches, const TouchBatch& inside,
                                            const TouchBatch& outside) {
    // An object released by one finger inside and by another outside is counted in both numbers.
    TellReceivers(&ITouchController::OnTouchSimple_Up, touches, Count(inside), Count(outside));
}

void TouchController::OnTouchSimple_EventDownUpdate(const Touches& touches, const TouchBatch& moving,
                                                    const TouchBatch& staying, EVENT_SENDING_POSITION position) {
    // Both calls in a frame receive the same batches, so the counts at update_end repeat those of
    // update_start even if objects were released in between.
    TellReceivers(&ITouchController::OnTouchSimple_DownUpdate, touches, Count(moving), Count(staying), position);
}

}  // namespace hayloft
