#pragma once

#include <typeinfo>

#include "puzzle/Puzzle_Object.h"

namespace hayloft {

class ObjectAnimator_Path;

// Takes the harvest, each kind by its own path.
class Veggies_Bucket : public Puzzle_Object {
public:
    static void Describe(Type<Veggies_Bucket>& type);

    // None until the bucket is placed. An unknown kind goes the way of the radish.
    ObjectAnimator_Path* GetPath(const std::type_info& kind) const;

protected:
    void onTouch_Down(const Touches& touches) override;

private:
    Ref<ObjectAnimator_Path> _pathPumpkin;
    Ref<ObjectAnimator_Path> _pathCabbage;
    Ref<ObjectAnimator_Path> _pathCarrot;
    Ref<ObjectAnimator_Path> _pathRadish;
};

}  // namespace hayloft
