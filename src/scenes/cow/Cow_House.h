#pragma once

#include "puzzle/Puzzle_Object.h"

namespace hayloft {

class ObjectPool;

// The cowshed's manger, which hands hay to every finger that presses it.
class Cow_HouseFront : public Puzzle_Object {
public:
    static void Describe(Type<Cow_HouseFront>& type);

protected:
    void setCollect_InitComplete() override { SetTouchable(true); }
    void onTouch_Down(const Touches& touches) override;

private:
    Ref<ObjectPool> _poolHays;
};

// Its walls, which wobble at a tap.
class Cow_HouseBack : public Puzzle_Object {
protected:
    void onTouch_Down(const Touches& touches) override;
};

// Its roof, which lives by its plugins.
class Cow_HouseRoof : public Puzzle_Object {};

}  // namespace hayloft
