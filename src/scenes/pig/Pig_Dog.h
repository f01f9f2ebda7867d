#pragma once

#include "puzzle/Puzzle_Object.h"

namespace hayloft {

class Pig_Turkey;

// Barks at a tap, which scares the turkey.
class Pig_Dog : public Puzzle_Object {
public:
    static void Describe(Type<Pig_Dog>& type);

protected:
    void init() override;

private:
    void OnSkeletonAnim_AnimationComplete();

    Ref<Pig_Turkey> _turkey;
};

}  // namespace hayloft
