#pragma once

#include "puzzle/eating/Puzzle_EatingFood.h"
#include "scenes/bee/Bee_Host.h"
#include "scenes/shared/LeafyPlant.h"

namespace hayloft {

class Shake_Rotation;

// Sways slowly, and wobbles its bee off at a tap.
class Bee_Flower : public Bee_Host {
public:
    static void Describe(Type<Bee_Flower>& type);

protected:
    void setCollect_InitComplete() override { StartSway(); }
    void setCollect_Complete() override { StartSway(); }
    void onTouch_Down(const Touches& touches) override;

private:
    void StartSway();

    Ref<Shake_Rotation> _shakeRotation;
};

// The strawberry plant, which hands a berry to every finger that presses it.
class Bee_BerryGrass : public Bee_Host {
public:
    static void Describe(Type<Bee_BerryGrass>& type);

protected:
    void onTouch_Down(const Touches& touches) override;

private:
    Ref<ObjectPool> _poolBerry;
};

// A berry for the calf.
class Bee_Berry : public Puzzle_EatingFood {};

// Wobbles and sheds petals at a tap.
class Bee_BgTree : public LeafyPlant {};

// Lives by its plugins.
class Bee_Sun : public Puzzle_Object {};

}  // namespace hayloft
