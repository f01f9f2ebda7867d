#pragma once

#include "puzzle/Puzzle_Object.h"
#include "scenes/sheep/ISheep_Scissors.h"

namespace hayloft {

class ParticleSystem;
class Shake_Position;

// The rooster, who loses a few feathers to a snip and crows about it.
class Sheep_Cock : public Puzzle_Object, public ISheep_Scissors {
public:
    static void Describe(Type<Sheep_Cock>& type);

    void OnScissors_Update(Vec3 scissorsPoint) override;

private:
    Ref<ParticleSystem> _particleSystem;
};

// The hen in the meadow. She hops at a tap, and wobbles as she lands.
class Sheep_Chiken : public Puzzle_Object {
public:
    static void Describe(Type<Sheep_Chiken>& type);

protected:
    void init() override;
    void onTouch_Down(const Touches& touches) override;

private:
    Ref<Shake_Position> _shakePosition;
};

}  // namespace hayloft
