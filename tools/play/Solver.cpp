/*
 * Plays a puzzle with one finger at a time, reading the game's state to decide where to press and
 * where to go. Solve waits until a slot can be pressed, lets DragToTarget carry its piece, and
 * compares PiecesLeft before and after to learn whether the piece was placed. It ends when the
 * wait is over and no slot is on offer.
 */
#include "play/Solver.h"

#include "platform/scene/Scene.h"
#include "play/Levels.h"
#include "puzzle/panel/PuzzlePanel.h"
#include "touch/TouchController.h"

namespace hayloft {
namespace {

// Long enough for a piece to rise under the finger, and for the column to settle after a drop.
constexpr float kSettleTime = 0.6f;
constexpr float kDragTime = 0.3f;
// Misses in a row, not in total.
constexpr int kMostMisses = 5;

// The pointers belong to the panels, so the list is gathered afresh for each question.
std::vector<Puzzle_Slot*> Slots() {
    std::vector<Puzzle_Slot*> slots;
    for (const PuzzlePanel* panel : World::Get<Scene>().FindAll<PuzzlePanel>()) {
        if (panel->IsLive()) slots.insert(slots.end(), panel->Slots().begin(), panel->Slots().end());
    }
    return slots;
}

const Puzzle_Slot* SlotOnOffer() {
    for (const Puzzle_Slot* slot : Slots()) {
        if (TouchController::instance->CanBePressed(slot->GetTouchObject())) return slot;
    }
    return nullptr;
}

// From the piece to the first of its targets that is free.
Vec2 WayToTarget(const Puzzle_SlotContainer& carrier) {
    const auto& points = carrier.Points();
    const auto free = std::ranges::find_if(points, [](const Puzzle_Point* point) { return !point->IsCollect(); });
    // With no free point left it falls back to the first, so the carrier needs at least one point.
    return (free == points.end() ? points.front() : *free)->ObjectContainer().Position() -
           carrier.RootTransform().Position();
}

void DragToTarget(Player& player, const Puzzle_Slot& slot) {
    const int finger = player.FreeFinger();
    Vec2 place = slot.GetTouchObject().HitBounds().value_or(Rect{}).Center();
    player.Down(finger, place);
    // The piece has to finish rising before WayToTarget measures from it.
    player.Wait(kSettleTime);
    // The second stretch follows a target that moves.
    for (const float seconds : {kDragTime, 0.0f}) {
        // Moves the finger by what the piece still lacks, which keeps the gap between them. With
        // the finger at (0, -2), the piece at (0, -1) and the target at (1, 1), the way is (1, 2)
        // and the finger goes to (1, 0).
        place = glm::clamp(place + WayToTarget(slot.SlotContainer()), player.View().Min(), player.View().Max());
        player.Slide(finger, place, seconds);
    }
    player.Up(finger);
    player.Wait(kSettleTime);
}

}  // namespace

// Counts panels that are not live too, unlike Slots.
int PiecesLeft() {
    int count = 0;
    for (const PuzzlePanel* panel : World::Get<Scene>().FindAll<PuzzlePanel>()) count += panel->PiecesLeft();
    return count;
}

void Solve(Player& player) {
    for (int misses = 0;;) {
        player.WaitUntil([] { return SlotOnOffer() || ShownNextButton(); }, "a piece on offer, or the Next button");
        const Puzzle_Slot* slot = SlotOnOffer();
        // The wait ended without a slot, so it was the Next button that ended it.
        if (!slot) return;
        // Copied before the drag, so that the message below need not touch the slot afterwards.
        const std::string name = slot->PuzzleObject()->Object().Name();
        const int before = PiecesLeft();
        DragToTarget(player, *slot);
        misses = PiecesLeft() < before ? 0 : misses + 1;
        if (misses == kMostMisses) throw StepFailure(fmt::format("the piece {} cannot be placed", name));
    }
}

}  // namespace hayloft
