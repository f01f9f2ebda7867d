#pragma once

#include "puzzle/Puzzle_Object.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_SkeletonAnim.h"

namespace hayloft {

class ObjectPosition;
class Shake_Position;

// Jumps at a tap and wobbles as it lands. Taps in the air are ignored.
class Veggies_Pet : public Puzzle_Object {
public:
    static void Describe(Type<Veggies_Pet>& type);

protected:
    void init() override;

private:
    std::optional<AnimKeys> OnSkeletonAnim_TouchDown(AnimKeys keys);
    void OnSkeletonAnim_AnimationStart();

    Ref<Shake_Position> _shakePosition;
};

// The rabbit is a pet and nothing more.
class Veggies_Rabbit : public Veggies_Pet {};

// The cat also picks its seat by the screen's edge.
class Veggies_Cat : public Veggies_Pet {
public:
    static void Describe(Type<Veggies_Cat>& type);

protected:
    void init() override;

private:
    Ref<ObjectPosition> _objectPosition;
};

}  // namespace hayloft
