#pragma once

#include "common/ObjectPoolItem.h"
#include "platform/tween/TweenFunction.h"
#include "puzzle/Puzzle_Object.h"
#include "puzzle/panel/Puzzle_SlotContainer.h"

namespace hayloft {

class PuzzlePanel;

// An entry of the panel's column. It is what the finger drags: it carries its piece onto a target, or flies back.
class Puzzle_Slot : public ObjectPoolItem, public ITouchObject_Down, public ITouchObject_Up {
public:
    using actionSlot = Callback<void(Puzzle_Slot*)>;

    static void Describe(Type<Puzzle_Slot>& type);

    actionSlot OnSlot_TouchDown;
    actionSlot OnSlot_TouchUp;
    actionSlot OnSlot_UpdateComplete;
    actionSlot OnSlot_BackComplete;
    actionSlot OnSlot_PointComplete;

    void Init(PuzzlePanel* panel, Puzzle_Object* puzzleObject);

    Puzzle_Object* PuzzleObject() const { return _puzzleObject; }
    ObjectSize& GetObjectSize() const { return _puzzleObject->GetObjectSize(); }
    Puzzle_SlotContainer& SlotContainer() const { return *_slotContainer; }
    TouchObject& GetTouchObject() const { return *_touchObject; }

    // From the piece's position to the point of it that a finger carries.
    Vec2 GripOffset() const;
    // Whether the piece's prerequisites are placed.
    bool CheckShow() const { return _slotContainer->ArePrerequisitesPlaced(); }
    void SetTouchable(bool flag) { _touchObject->SetTouchable(flag); }

    // Moves within its parent and then calls the handler named. A time of 0 does both at once.
    void SetPos(Vec3 localPos, float time, TweenEase easeType, std::string_view oncomplete);
    void SetPos_Start(Vec3 localPos);
    // Glides to a new place in the column. A slot that is away from the column only remembers the place.
    void SetPos_Update(Vec3 localPos);
    void SetPos_Back();
    void SetPos_Point(Puzzle_Point* point);

    void OnTouch_Down(TouchObject*, const Touches&) override;
    void OnTouch_UpUniversal(TouchObject*, const Touches&) override;

private:
    // Joins a parent where it is, at the depth of `localPos`, and gives the time of the flight there.
    float PrepareFlight(Transform& parent, Vec3 localPos);

    void OnPoint_Complete();
    void OnBack_Complete() { OnSlot_BackComplete(this); }
    void OnUpdate_Complete() { OnSlot_UpdateComplete(this); }

    Ref<TouchObject> _touchObject;
    Ref<Puzzle_SlotContainer> _slotContainer;
    Ref<Puzzle_Object> _puzzleObject;
    Ref<Puzzle_Point> _puzzlePoint;
    Ref<PuzzlePanel> _panel;
    Vec3 _localPos{0};
};

}  // namespace hayloft
