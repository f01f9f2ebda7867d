/*
 * Turns a press on the field into a grain in two steps. The press finds the nearest touchable ear,
 * starts its pick and remembers the finger; when the ear reports back, the grain is handed over
 * only if that finger has not been forgotten. Lifting it, or a press that finds no ear, forgets
 * it.
 */
#include "scenes/scarecrow/Scarecrow_Spikelets.h"

#include <limits>
#include "common/Helper.h"
#include "common/ObjectPool.h"
#include "platform/reflect/Type.h"
#include "scenes/scarecrow/Scarecrow_Seed.h"
#include "scenes/scarecrow/Scarecrow_Spikelet.h"
#include "scenes/shared/Idioms.h"

namespace hayloft {
namespace {

// Seconds from one ear's sprouting to the next one's.
constexpr float kSproutInterval = 0.075f;

}  // namespace

void Scarecrow_Spikelets::Describe(Type<Scarecrow_Spikelets>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_poolSeeds", &Scarecrow_Spikelets::_poolSeeds).Required();
    type.Field("_spikelets", &Scarecrow_Spikelets::_spikelets).Required();
}

Scarecrow_Spikelet* Scarecrow_Spikelets::GetSpikelet(Vec2 worldPos) const {
    Scarecrow_Spikelet* nearest = nullptr;
    float leastDistance = std::numeric_limits<float>::max();
    for (Scarecrow_Spikelet* spikelet : _spikelets) {
        if (!spikelet->IsTouchable()) continue;
        const float distance = glm::distance(worldPos, spikelet->Center());
        // At equal distances the later ear in the list wins, since only a greater distance is
        // skipped.
        if (distance > leastDistance) continue;
        leastDistance = distance;
        nearest = spikelet;
    }
    return nearest;
}

void Scarecrow_Spikelets::init() {
    for (Scarecrow_Spikelet* spikelet : _spikelets) {
        spikelet->OnSpikelet_PickComplete = {this, &Scarecrow_Spikelets::OnSpikelet_PickComplete};
        spikelet->Init();
    }
}

void Scarecrow_Spikelets::setCollect_Complete() {
    SetTouchable(true);
    // A copy is shuffled, so the field's own list keeps its order.
    auto shuffled = _spikelets;
    Helper::SortListRnd(shuffled);
    // The first ear gets a delay of 0, the second 0.075 and the third 0.15 seconds.
    for (float turn = 0; Scarecrow_Spikelet * spikelet : shuffled) spikelet->Show(kSproutInterval * turn++);
}

void Scarecrow_Spikelets::onTouch_Down(const Touches& touches) {
    const TouchRecord finger = _touchObject->GetTouchStruct(touches.front().fingerId, false);
    Scarecrow_Spikelet* spikelet = finger ? GetSpikelet(finger->curPositionStruct.WorldPos()) : nullptr;
    if (!spikelet) {
        _fingerTouchId = kNoFinger;
        return;
    }
    spikelet->OnTouch_Down();
    // The whole press is kept, because the grain is handed over later, when this call's touches
    // are gone.
    _touches = touches;
    _fingerTouch = touches.front();
    _fingerTouchId = _fingerTouch.fingerId;
}

void Scarecrow_Spikelets::onTouch_UpUniversal(const Touches& touches) {
    if (std::ranges::count(touches, _fingerTouchId, &Touch::fingerId) > 0) _fingerTouchId = kNoFinger;
}

void Scarecrow_Spikelets::OnSpikelet_PickComplete(Scarecrow_Spikelet* spikelet) {
    // After an early release the ear is not hidden and no grain leaves the pool.
    if (_fingerTouchId == kNoFinger) return;
    HandItemToFinger<Scarecrow_Seed>(_poolSeeds, _touches, Scarecrow_Seed::kGrain);
    spikelet->Hide();
}

}  // namespace hayloft
