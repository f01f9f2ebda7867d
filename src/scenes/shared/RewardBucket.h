#pragma once

#include "common/Helper.h"
#include "puzzle/Puzzle_Object.h"

namespace hayloft {

// A bucket that, once it is full, spins round and then gives a RewardItem.
class RewardBucket : public Puzzle_Object {
public:
    static void Describe(Type<RewardBucket>& type);

protected:
    static constexpr float kFullTurn = 360;

    // Does nothing while a spin is under way, so that one filling gives one reward whatever arrives late.
    void Spin(float delay);
    // `z` runs from 0 down to a full turn.
    virtual void OnRotataion_Update(float z);
    // The bucket is upright again: show the reward.
    virtual void OnRotataion_Complete_Virtual() = 0;

    // One of the candidates at random. Each has its turn before any comes again, and none comes twice running unless
    // it is the only one.
    template <class Item>
    static Item* PickUnseen(const std::vector<Ref<Item>>& candidates, std::vector<Ref<Item>>& history) {
        if (history.size() == candidates.size()) history = {history.back()};
        if (candidates.size() == 1) history.clear();
        return PickUnused(candidates, history);
    }

    // One of the candidates that are not among the `used`, which it joins.
    template <class Item>
    static Item* PickUnused(std::vector<Ref<Item>> candidates, std::vector<Ref<Item>>& used) {
        std::erase_if(candidates, [&](const Item* item) { return std::ranges::count(used, item) > 0; });
        return used.emplace_back(Helper::GetListRnd(candidates));
    }

private:
    void OnRotataion_Complete();

    Ref<Transform> _transformRotation;
    bool _isSpinning = false;
};

}  // namespace hayloft
