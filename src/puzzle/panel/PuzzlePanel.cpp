/*
 * Lays a level's pieces out as slots in a vertical column and refills it as they are placed. Slots
 * live in two lists: those on offer, and those that wait for other pieces. A completed placement
 * moves ready slots from the second list to the first, recomputes the column and glides the rest
 * along. Once nothing is on offer the panel slides out and the objects are told. Init has to come
 * first, because it stores the object list and builds the slots.
 */
#include "puzzle/panel/PuzzlePanel.h"

#include "camera/CameraController.h"
#include "common/Helper.h"
#include "game/ConfigGames.h"
#include "motion/ObjectAnimation.h"
#include "motion/ObjectPosition.h"
#include "motion/ObjectSize.h"
#include "platform/reflect/Type.h"

namespace hayloft {
namespace {

// Each slot of a column lies this much nearer than the one above it.
constexpr float kDepthStep = 0.001f;
// Between a held piece's targets and the panel that has made way for them.
constexpr float kTargetClearance = 0.05f;
constexpr float kMakeWaySpeed = 1;
constexpr float kHideSpeed = 2;

float HalfViewHeight() {
    return CameraController::CameraSize().y / 2;
}

float Height(const Puzzle_Slot& slot) {
    return slot.GetObjectSize().Size().y;
}

float TopExtent(const Puzzle_Slot& slot) {
    return std::abs(slot.GetObjectSize().GetLocalDistance(0, 1).y);
}

// The place that centres a slot in the column with its top edge at `y`. Moves `y` on to its bottom edge.
Vec3 HangBelow(float& y, const Puzzle_Slot& slot, float z) {
    // With the top edge at 3, a top extent of 0.6 and a bottom extent of 0.4, the slot goes to 2.4
    // and `y` moves on to 2.
    const Vec3 place{slot.GetObjectSize().GetLocalDistance(0, 0).x, y - TopExtent(slot), z};
    y = place.y - std::abs(slot.GetObjectSize().GetLocalDistance(0, -1).y);
    return place;
}

}  // namespace

void PuzzlePanel::Describe(Type<PuzzlePanel>& type) {
    type.Field("_transform", &PuzzlePanel::_transform).OrOwn().Required();
    type.Field("_objectAnimation", &PuzzlePanel::_objectAnimation).OrOwn().Required();
    type.Field("_prefabSlot", &PuzzlePanel::_prefabSlot).Required();
    type.Field("_slotsContaner", &PuzzlePanel::_slotsContaner).Required();
    type.Field("_slots", &PuzzlePanel::_slots);
    type.Field("_borderTop", &PuzzlePanel::_borderTop);
    type.Field("_borderBottom", &PuzzlePanel::_borderBottom);
    type.Field("_slotOffsetMin", &PuzzlePanel::_slotOffsetMin);
}

void PuzzlePanel::Init(std::vector<Ref<Puzzle_Object>>& puzzleOjects) {
    _objects = &puzzleOjects;
    std::erase_if(_slots, [](const Puzzle_Slot* slot) { return !slot->Object().IsActiveSelf(); });
    _objectAnimation->Init();

    Helper::SortListRnd(puzzleOjects);
    // Walks a copy, so that an object which joins the list during an Init does not upset the loop.
    // Objects without a slot container get no slot.
    for (Puzzle_Object* object : std::vector(puzzleOjects)) {
        if (!object) continue;
        object->Init();
        if (object->SlotContainer()) AddSlot(*object);
    }

    // Every piece may have come before the standing object that it waits for, and then no placement would reveal it.
    if (_slots.empty()) {
        UpdateSlots();
        // UpdateSlots makes the slots it offers touchable, which has to wait here until the panel
        // has slid in.
        SetSlotsTouchable(false);
    }
    const std::vector<Vec3> places = GetSlotsPos();
    for (size_t i = 0; i < _slots.size(); ++i) _slots[i]->SetPos_Start(places[i]);
}

void PuzzlePanel::AddSlot(Puzzle_Object& piece) {
    Puzzle_Slot* slot = Copy(*_prefabSlot);
    slot->OnSlot_TouchDown = {this, &PuzzlePanel::OnSlot_TouchDown};
    slot->OnSlot_TouchUp = {this, &PuzzlePanel::OnSlot_TouchUp};
    slot->OnSlot_PointComplete = {this, &PuzzlePanel::OnSlot_PointComplete};
    slot->GetTransform().SetParent(_slotsContaner);
    slot->Object().SetActive(true);
    slot->Init(this, &piece);

    // Asked only after Init, because CheckShow reads the slot container that Init sets.
    const bool isOffered = slot->CheckShow();
    slot->Object().SetActive(isOffered);
    (isOffered ? _slots : _slotsHide).emplace_back(slot);
}

void PuzzlePanel::Show() {
    _objectAnimation->Show({this, &PuzzlePanel::OnShow_Complete});
}

void PuzzlePanel::Hide() {
    // A panel that has made way counts as hidden, and would ignore this. Turning it back first makes it go all the way.
    SetHideOffset(0);
    _objectAnimation->Show();
    _objectAnimation->Hide({this, &PuzzlePanel::OnHide_Complete});
}

ObjectPosition& PuzzlePanel::Placement() const {
    return *_objectAnimation->Placement();
}

ObjectSize& PuzzlePanel::GetObjectSize() const {
    return *Placement().GetObjectSize();
}

void PuzzlePanel::SetHideOffset(float x) {
    // Only the sideways part changes. The hidden position is derived from the offset, so it is
    // worked out again.
    Placement().SetHideOffset({x, Placement().HideOffset().y});
    Placement().CalculateHidePos();
}

void PuzzlePanel::SetSlotsTouchable(bool flag) {
    for (Puzzle_Slot* slot : _slots) slot->SetTouchable(flag);
}

void PuzzlePanel::TellObjects(void (Puzzle_Object::*step)()) const {
    for (Puzzle_Object* object : std::vector(*_objects)) {
        if (object) (object->*step)();
    }
}

float PuzzlePanel::HeightOfFirst(int count) const {
    float height = 0;
    for (int i = 0; i < count; ++i) height += Height(*_slots[i]);
    return height;
}

float PuzzlePanel::GetSlotsLength() const {
    const int count = static_cast<int>(_slots.size());
    // Gaps lie between slots only: three slots 2 high with gaps of 0.05 take 6.1.
    return HeightOfFirst(count) + _slotOffsetMin * static_cast<float>(count - 1);
}

float PuzzlePanel::GetPanelLength() const {
    return 2 * HalfViewHeight() - _borderTop - _borderBottom;
}

int PuzzlePanel::GetSlotsCountInPage() const {
    float length = 0;
    int count = 0;
    for (const Puzzle_Slot* slot : _slots) {
        // In a panel 9.8 long, slots 2 high add up to 2, 4.05, 6.1 and 8.15. A fifth would reach
        // 10.2, so the page holds four.
        length += (count > 0 ? _slotOffsetMin : 0) + Height(*slot);
        if (length > GetPanelLength()) break;
        ++count;
    }
    return count;
}

float PuzzlePanel::GetSlotsOffset(int itemsCount) const {
    // Four slots 2 high in a length of 9.8 leave 1.8, which makes three gaps of 0.6. The divisor
    // is held at 1 or more, so a single slot does not divide by zero.
    return (GetPanelLength() - HeightOfFirst(itemsCount)) / static_cast<float>(std::max(itemsCount - 1, 1));
}

std::vector<Vec3> PuzzlePanel::GetSlotsPos() {
    const float spare = GetPanelLength() - GetSlotsLength();
    const bool allFit = spare > 0;
    const int pageCount = allFit ? static_cast<int>(_slots.size()) : GetSlotsCountInPage();
    const float gap = allFit ? _slotOffsetMin : GetSlotsOffset(pageCount);

    std::vector<Vec3> places;
    // A column that fits is centred between the borders: with half a view of 5, borders of 0.1 and
    // a column of 6.1, `spare` is 3.7 and the top edge starts at 3.05. A full page starts right at
    // the border.
    float y = HalfViewHeight() - _borderTop - (allFit ? spare / 2 : 0);
    for (Puzzle_Slot* slot : _slots) {
        const int index = static_cast<int>(places.size());
        // Slots after the page queue up from the view's bottom edge, so they rise into view when
        // their turn comes.
        if (index == pageCount) y = -HalfViewHeight();
        places.push_back(HangBelow(y, *slot, allFit ? -kDepthStep * static_cast<float>(index) : 0));
        y -= gap;
        // SetPos_Update glides an active slot and puts an inactive one in place at once, so this
        // has to be settled before it is called.
        slot->Object().SetActive(index < pageCount);
    }
    return places;
}

void PuzzlePanel::UpdateSlots() {
    // The start is never above the view's bottom edge.
    float y = std::min(_slots.empty() ? 0 : -TopExtent(*_slots.back()), -HalfViewHeight());
    // Going backwards keeps the indices that are still to be visited valid when a slot is erased.
    for (auto index = std::ssize(_slotsHide) - 1; index >= 0; --index) {
        Puzzle_Slot* slot = _slotsHide[index];
        if (!slot->CheckShow()) continue;
        _slotsHide.erase(_slotsHide.begin() + index);
        slot->SetPos_Start(HangBelow(y, *slot, -kDepthStep));
        y -= _slotOffsetMin;
        slot->SetTouchable(true);
        _slots.emplace_back(slot);
    }
}

float PuzzlePanel::OverlapWithTargets(const Puzzle_Slot& slot) const {
    const float left = GetObjectSize().GetObjectPosition(-1, 0).x;
    float overlap = 0;
    for (const Puzzle_Point* point : slot.SlotContainer().Points()) {
        // Points without a size plugin are passed over. The result stays 0 if no target reaches
        // past the panel's left edge.
        if (ObjectSize* size = point->GetObjectSize())
            overlap = std::max(overlap, size->GetObjectPosition(1, 0).x - left);
    }
    return overlap;
}

void PuzzlePanel::OnSlot_TouchDown(Puzzle_Slot* item) {
    if (const float overlap = OverlapWithTargets(*item); overlap > 0) {
        const float shownWidth = GetObjectSize().Size().x + Placement().ShowOffset().x + CameraController::SafeAres().x;
        // With an overlap of 0.4 and a shown width of 1.5 the offset is 0.4 + 0.05 - 1.5 = -1.05,
        // so the panel gives way only in part.
        SetHideOffset(overlap + kTargetClearance - shownWidth);
        // The slower speed is meant for this move alone. It is put back below for the final
        // slide-out.
        _objectAnimation->SetParam(VISIBLE_STATE::hide, kMakeWaySpeed, 0);
        _objectAnimation->Hide();
        _objectAnimation->SetParam(VISIBLE_STATE::hide, kHideSpeed, 0);
    }
    OnPuzzlePanel_SlotTouchDown(item);
}

void PuzzlePanel::OnSlot_TouchUp(Puzzle_Slot* item) {
    SetHideOffset(0);
    // A piece let go exactly on its target completes within the release, and may already have
    // started the final slide-out. An empty panel must not be called back then.
    if (!_slots.empty()) _objectAnimation->Show();
    OnPuzzlePanel_SlotTouchUp(item);
}

void PuzzlePanel::OnSlot_PointComplete(Puzzle_Slot* item) {
    // Comes before the test for an empty list, so that a piece freed by this placement keeps the
    // panel open.
    UpdateSlots();
    std::erase(_slots, item);
    const std::vector<Vec3> places = GetSlotsPos();
    for (size_t i = 0; i < _slots.size(); ++i) _slots[i]->SetPos_Update(places[i]);
    if (!_slots.empty()) return;

    TellObjects(&Puzzle_Object::OnPuzzlePlane_HideStart);
    Hide();
}

void PuzzlePanel::OnShow_Complete() {
    SetSlotsTouchable(true);
    OnPuzzlePanel_ShowComplete();
}

void PuzzlePanel::OnHide_Complete() {
    TellObjects(&Puzzle_Object::OnPuzzlePlane_HideComplete);
    // Counted before the event, so that its listeners read the new total.
    ConfigGames::AddPuzzleCollectCount();
    OnPuzzlePanel_CollectComplete();
}

}  // namespace hayloft
