#pragma once

#include "puzzle/Puzzle_Object.h"

namespace hayloft {

class ObjectPool;
class Scarecrow_Spikelet;

// The wheat field. A finger that stays on it picks the nearest ear, and holds a grain.
class Scarecrow_Spikelets : public Puzzle_Object {
public:
    static void Describe(Type<Scarecrow_Spikelets>& type);

    // The nearest ear that can be picked, or none.
    Scarecrow_Spikelet* GetSpikelet(Vec2 worldPos) const;

protected:
    void init() override;
    void setCollect_Complete() override;
    void onTouch_Down(const Touches& touches) override;
    void onTouch_UpUniversal(const Touches& touches) override;

private:
    void OnSpikelet_PickComplete(Scarecrow_Spikelet* spikelet);

    Ref<ObjectPool> _poolSeeds;
    std::vector<Ref<Scarecrow_Spikelet>> _spikelets;
    // The finger that pressed the last ear, while it is down, and that press.
    int _fingerTouchId = kNoFinger;
    Touch _fingerTouch;
    Touches _touches;
};

}  // namespace hayloft
