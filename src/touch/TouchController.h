#pragma once

#include <vector>

#include "touch/ITouchController.h"

namespace hayloft {

class TouchController_ObjectSort;

// One receiver's registration.
struct TouchController_EventStruct {
    Ref<ITouchController> eventReceiver;
    bool isReceiveEnable = true;
};

// The dispatcher. First thing in every frame it hands the presses, then the holds, then the releases to the
// registered touch objects and receivers. Either may come and go while it is telling them.
class TouchController : public Component {
public:
    using EVENT_SENDING_POSITION = hayloft::EVENT_SENDING_POSITION;
    // On a desktop the mouse is this finger, and the fingers of a touch screen are numbered after it.
    static constexpr int kMouseFinger = 0;

    static void Describe(Type<TouchController>& type);

    static inline Ref<TouchController> instance;

    // While this is off, no finger is seen.
    bool IsWatchEnable() const { return _isWatchEnable; }
    void SetIsWatchEnable(bool isEnabled) { _isWatchEnable = isEnabled; }

    // The object is locked if its group is.
    void AddObject(TouchObject* obj);
    // These leave the objects' fingers and locks as they are.
    void RemoveObject(const TouchObject* obj);
    void RemoveObjects(TOUCH_OBJECT_TAG objectTag);
    void RemoveAllObjects() { _watchTouchObject.clear(); }
    bool CheckObjectAdd(const TouchObject* obj) const;
    // Locks or unlocks the objects of a group, and so those that join it later. Their fingers end without a release.
    void LockWatchObject(TOUCH_OBJECT_TAG objectTag, bool flag);

    void AddEventReceiver(ITouchController* e);
    void RemoveEventReceiver(const ITouchController* e);
    void EnableEventReceiver(const ITouchController* e, bool flag);
    // Good until a receiver is added or removed.
    TouchController_EventStruct* GetEventStruct(const ITouchController* e);

    // Puts an object under fingers that are down already, registers it and gives it their press.
    void AddObjectWithTouch(TouchObject* obj, const Touches& touches);
    // Lifts the object's first finger where it is, and gives its record; none when no finger holds it.
    TouchRecord TouchObjectUp_Manual(const TouchObject* obj);
    // Presses at a screen point with a finger that the object has known.
    void TouchObjectDown_Manual(const TouchObject* obj, int fingerId, Vec2 screenPos);
    // Lifts every finger that holds an object other than this one.
    void TouchesResetAll(const TouchObject* objectExcept = nullptr);

    // An object that two of the fingers hold is listed twice.
    std::vector<TouchObject*> GetTouchesObjects(const Touches& touches) const;
    std::vector<TouchObject*> GetTouchesObjects(const std::vector<int>& fingers) const;
    // Of the unlocked objects: those that are held, and those that are being dragged.
    int GetTouchObjectsCount() const;
    int GetMovingObjectCount() const;
    static int GetTouchesCount() { return static_cast<int>(Input::Touches().size()); }
    float GetScrollVelocity() const;
    // The finger as the game camera sees it, on an object or not; none for one that was never seen.
    TouchRecord GetSimpleTouchStruct(int fingerID) const { return FindRecord(_simpleTouchStructMAIN, fingerID); }
    // From where these fingers are, on average, back to where they were a frame ago, as the interface camera sees it.
    PositionStruct GetSimpleUpdatPositionShift(const Touches& touches) const;
    static Vec3 GetScreenTouchPos(const Touch& touch) { return {touch.position, 0}; }

    // Whether a finger that came down on the object now would be offered to it.
    bool CanBePressed(const TouchObject& obj) const;

protected:
    void OnCreate() override { instance = this; }
    void OnFrame() override;
    void OnFocus(bool hasFocus) override;
    bool LeadsFrame() const override { return true; }

private:
    struct FrameTouches {
        Touches began, moved, ended;
    };

    // A copy of the registry without the destroyed. Its objects last the frame, whatever their handlers do.
    std::vector<TouchObject*> WatchedObjects() const;
    bool IsLocked(TOUCH_OBJECT_TAG objectTag) const;

    FrameTouches GetTouches() const;
    void SetSimpleScreenTouchPos(const Touches& touches);
    void OnTouch_Began(const Touches& list_touch_begin);
    void OnTouch_Moved(const Touches& list_touch_moved);
    void OnTouch_Ended(const Touches& list_touch_ended);

    template <class Notification, class... Args>
    void TellReceivers(Notification notification, const Args&... args);
    void OnTouchObject_EventDown(const TouchBatch& batch);
    void OnTouchObject_EventUp(const TouchBatch& batch);
    void OnTouchObject_EventUpOutside(const TouchBatch& batch);
    void OnTouchObject_EventDown_MoveUpdate(const TouchBatch& batch);
    void OnTouchObject_EventDown_StayUpdate(const TouchBatch& batch);
    void OnTouchSimple_EventDown(const Touches& touches, const TouchBatch& pressed);
    void OnTouchSimple_EventUp(const Touches& touches, const TouchBatch& inside, const TouchBatch& outside);
    void OnTouchSimple_EventDownUpdate(const Touches& touches, const TouchBatch& moving, const TouchBatch& staying,
                                       EVENT_SENDING_POSITION position);

    bool _isUseMultitouch = true;
    Ref<TouchController_ObjectSort> _objectSort;
    Ref<TouchObject_Velocity> _velocity;

    std::vector<Ref<TouchObject>> _watchTouchObject;
    std::vector<TouchController_EventStruct> _eventStruct;
    bool _isWatchEnable = true;
    std::vector<TouchRecord> _simpleTouchStructGUI;
    std::vector<TouchRecord> _simpleTouchStructMAIN;
    // A group that was locked twice stands here twice.
    std::vector<TOUCH_OBJECT_TAG> _lockTag;
};

}  // namespace hayloft
