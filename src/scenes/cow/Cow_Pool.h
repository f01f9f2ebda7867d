#pragma once

#include "puzzle/Puzzle_Object.h"

namespace hayloft {

class Shake_Position;
class Shake_Rotation;

// A flower that bobs and rocks on the water.
class Cow_PoolFlower : public Component {
public:
    static void Describe(Type<Cow_PoolFlower>& type);

    void Init();

private:
    Ref<Shake_Position> _shakePosition;
    Ref<Shake_Rotation> _shakeRotation;
};

// The pool, which sets its flowers going.
class Cow_Pool : public Puzzle_Object {
public:
    static void Describe(Type<Cow_Pool>& type);

protected:
    void init() override;

private:
    std::vector<Ref<Cow_PoolFlower>> _flowers;
};

}  // namespace hayloft
