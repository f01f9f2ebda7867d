#pragma once

#include "puzzle/Puzzle_Object.h"

namespace hayloft {

class Horse_Flower;
class Horse_Girl_FlowerPoint;
class SpriteRenderer;

// Is glad of every flower that she is given.
class Horse_Girl : public Puzzle_Object {
public:
    // False when she has no room for it.
    bool AddFlower(Horse_Flower* flower);
};

// The girl's bouquet.
class Horse_GirlPlugin_Flowers : public Puzzle_ObjectPlugin {
public:
    static void Describe(Type<Horse_GirlPlugin_Flowers>& type);

    bool AddFlower(Horse_Flower* flower);
    // A free place at random, or none.
    Horse_Girl_FlowerPoint* GetPoint() const;

    void SetCollect_Start() override;

private:
    void init() override;

    // Her fist, laid over the stems.
    Ref<SpriteRenderer> _handSR;
    // The drop zone.
    Ref<Puzzle_ObjectCollider> _objectCollider;
    std::vector<Ref<Horse_Girl_FlowerPoint>> _points;
};

}  // namespace hayloft
