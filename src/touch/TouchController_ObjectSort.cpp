/*
 * Holds a contest for each finger that several objects in a batch claim. The first pass finds the
 * entry with the smallest value for each finger, and the second strips the other claims and then
 * the entries left empty. The winners point into the batch, so no entry may move before the last
 * step.
 */
#include "touch/TouchController_ObjectSort.h"

#include <limits>

#include "platform/reflect/Type.h"

namespace hayloft {
namespace {

// The best candidate so far for one finger.
struct TouchController_SortStruct {
    void UpdateValue(const TouchController_TouchesStruct& entry, float value) {
        touchesStruct = &entry;
        mindist = value;
    }

    int fingerID;
    const TouchController_TouchesStruct* touchesStruct = nullptr;
    float mindist = std::numeric_limits<float>::max();
};

}  // namespace

void TouchController_ObjectSort::Describe(Type<TouchController_ObjectSort>& type) {
    type.Field("objectReturnMode", &TouchController_ObjectSort::objectReturnMode);
}

void TouchController_ObjectSort::OnTouch_Began_ListSort(TouchBatch& batch) {
    // An object alone in its batch keeps all its fingers.
    if (objectReturnMode == OBJECT_RETURN_MODE::all || batch.size() < 2) return;

    std::vector<TouchController_SortStruct> winners;
    for (const TouchController_TouchesStruct& entry : batch) {
        for (const Touch& touch : entry.touches) {
            // Smaller wins in both modes: a z of -50 beats 0.
            const float value = objectReturnMode == OBJECT_RETURN_MODE::z_order_front
                                    ? entry.touchObject->GetZOrder()
                                    : entry.touchObject->GetStartTouchDistance(touch.fingerId);
            auto best = std::ranges::find(winners, touch.fingerId, &TouchController_SortStruct::fingerID);
            if (best == winners.end()) best = winners.insert(best, {touch.fingerId});
            // With values 3, 1, 1 the last entry wins, since an equal value replaces the earlier
            // one.
            if (value <= best->mindist) best->UpdateValue(entry, value);
        }
    }

    for (TouchController_TouchesStruct& entry : batch) {
        const auto firstWon = std::ranges::find(winners, &entry, &TouchController_SortStruct::touchesStruct);
        std::erase_if(entry.touches, [&](const Touch& touch) {
            const bool isLost = firstWon == winners.end() || firstWon->fingerID != touch.fingerId;
            // Done only after all values are read, because GetStartTouchDistance answers the
            // largest float for an ended finger.
            if (isLost) entry.touchObject->SetTouchEnd(touch.fingerId);
            return isLost;
        });
    }
    std::erase_if(batch, [](const TouchController_TouchesStruct& entry) { return entry.touches.empty(); });
}

}  // namespace hayloft
