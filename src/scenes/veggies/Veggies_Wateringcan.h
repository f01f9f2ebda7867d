#pragma once

#include "puzzle/Puzzle_Object.h"

namespace hayloft {

class ParticleSystem;

// The piece that goes into the girl's hand, and pours when she tips it.
class Veggies_Wateringcan : public Puzzle_Object {
public:
    static void Describe(Type<Veggies_Wateringcan>& type);

    void Watering(bool flag);

private:
    Ref<ParticleSystem> _particleSystem;
};

}  // namespace hayloft
