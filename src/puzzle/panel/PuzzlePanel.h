#pragma once

#include "puzzle/panel/Puzzle_Slot.h"

namespace hayloft {

class ObjectAnimation;
class ObjectPosition;

// The column at the right edge that offers a level's pieces, a page at a time. It makes way for the targets of a
// held piece, and slides out for good when the last one is placed.
class PuzzlePanel : public Component {
public:
    using actionPuzzlePanel = void();

    static void Describe(Type<PuzzlePanel>& type);

    // It has slid in, and its slots can be picked up.
    Event<actionPuzzlePanel> OnPuzzlePanel_ShowComplete;
    // It has slid out after the last piece. Once a level.
    Event<actionPuzzlePanel> OnPuzzlePanel_CollectComplete;
    Puzzle_Slot::actionSlot OnPuzzlePanel_SlotTouchDown;
    Puzzle_Slot::actionSlot OnPuzzlePanel_SlotTouchUp;

    // Shuffles the level's objects, initialises them and makes a slot for each piece. The list is kept, not copied,
    // so that objects which join it later are told when the panel hides; it must last as long as the panel.
    void Init(std::vector<Ref<Puzzle_Object>>& puzzleOjects);
    void Show();
    // The final slide-out.
    void Hide();

    // The slots on offer, from the top down. Those beyond the first page are inactive.
    const std::vector<Ref<Puzzle_Slot>>& Slots() const { return _slots; }
    // On offer, or waiting for their prerequisites.
    int PiecesLeft() const { return static_cast<int>(_slots.size() + _slotsHide.size()); }
    Transform& SlotsContainer() const { return *_slotsContaner; }
    ObjectSize& GetObjectSize() const;

    // Offers the waiting slots whose prerequisites are placed, from below the view.
    void UpdateSlots();
    // The places of the offered slots in the column. Activates the first page, and only that.
    std::vector<Vec3> GetSlotsPos();
    float GetSlotsLength() const;
    float GetPanelLength() const;
    int GetSlotsCountInPage() const;
    // The gap that spreads so many slots over the panel's length.
    float GetSlotsOffset(int itemsCount) const;

private:
    void AddSlot(Puzzle_Object& piece);
    void SetSlotsTouchable(bool flag);
    float HeightOfFirst(int count) const;
    float OverlapWithTargets(const Puzzle_Slot& slot) const;
    ObjectPosition& Placement() const;
    void SetHideOffset(float x);
    void TellObjects(void (Puzzle_Object::*step)()) const;

    void OnSlot_TouchDown(Puzzle_Slot* item);
    void OnSlot_TouchUp(Puzzle_Slot* item);
    void OnSlot_PointComplete(Puzzle_Slot* item);
    void OnShow_Complete();
    void OnHide_Complete();

    Ref<Transform> _transform;
    Ref<ObjectAnimation> _objectAnimation;
    Ref<Puzzle_Slot> _prefabSlot;
    Ref<Transform> _slotsContaner;
    const std::vector<Ref<Puzzle_Object>>* _objects = nullptr;
    std::vector<Ref<Puzzle_Slot>> _slots;
    std::vector<Ref<Puzzle_Slot>> _slotsHide;
    float _borderTop = 0.1f;
    float _borderBottom = 0.1f;
    float _slotOffsetMin = 0.05f;
};

}  // namespace hayloft
