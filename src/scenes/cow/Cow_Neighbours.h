#pragma once

#include "puzzle/Puzzle_Object.h"
#include "scenes/shared/LeafyPlant.h"

namespace hayloft {

class Cow_Cow;
class ParticleSystem;
class Shake_Position;

// At a tap he blows hearts, if the cow is there to see them.
class Cow_Bull : public Puzzle_Object {
public:
    static void Describe(Type<Cow_Bull>& type);

protected:
    void onTouch_Down(const Touches& touches) override;

private:
    Ref<ParticleSystem> _particleSystem;
    Ref<Cow_Cow> _cow;
};

// Drinks the milk, by its plugins.
class Cow_Cat : public Puzzle_Object {};

// Hops at a tap, and wobbles as it lands.
class Cow_Mouse : public Puzzle_Object {
public:
    static void Describe(Type<Cow_Mouse>& type);

protected:
    void init() override;
    void onTouch_Down(const Touches& touches) override;

private:
    Ref<Shake_Position> _shakePosition;
};

// Wobbles and sheds leaves at a tap.
class Cow_Bush : public LeafyPlant {};

}  // namespace hayloft
