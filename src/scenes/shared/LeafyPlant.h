#pragma once

#include <optional>

#include "puzzle/Puzzle_Object.h"

namespace hayloft {

class ObjectPool;
class ParticleSystem;

// A tree or a bush that wobbles and sheds a few leaves when it is tapped.
class LeafyPlant : public Puzzle_Object {
public:
    static void Describe(Type<LeafyPlant>& type);

protected:
    void onTouch_Down(const Touches& touches) override;

    std::vector<Ref<ParticleSystem>> _particleLeafs;
};

// A plant, or a bucket, that also hands a piece of food from a pool to the finger.
class FoodSource : public LeafyPlant {
public:
    static void Describe(Type<FoodSource>& type);

protected:
    void onTouch_Down(const Touches& touches) override;

    Ref<ObjectPool> _pool;
    // The index of the pool's template. Without one the pool chooses.
    std::optional<int> _foodId;
};

}  // namespace hayloft
