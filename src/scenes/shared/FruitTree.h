#pragma once

#include "scenes/shared/LeafyPlant.h"

namespace hayloft {

// A tree that hands one kind of fruit to every finger that presses it. Without a pool it only rustles.
class FruitTree : public LeafyPlant {
public:
    static void Describe(Type<FruitTree>& type);

protected:
    void onTouch_Down(const Touches& touches) override;

private:
    // The index of the pool's template.
    int _fruitId = 0;
    Ref<ObjectPool> _poolFruits;
};

// A tree that hands out apples, of the pool's own choice unless it names a template.
class AppleTree : public LeafyPlant {
public:
    static void Describe(Type<AppleTree>& type);

protected:
    void onTouch_Down(const Touches& touches) override;

private:
    std::optional<int> _appleId;
    Ref<ObjectPool> _poolApples;
};

}  // namespace hayloft
