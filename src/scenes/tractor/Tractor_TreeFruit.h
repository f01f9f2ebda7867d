#pragma once

#include "puzzle/eating/Puzzle_EatingFood.h"

namespace hayloft {

class Tractor_TreeFruit;

// Someone whom the child can give a fruit to keep.
class ITractor_TreeFruit {
public:
    virtual ~ITractor_TreeFruit() = default;
    // Whether the fruit was taken.
    virtual bool AddFruit(Tractor_TreeFruit* fruit) = 0;
};

// A fruit from the tree. While it is whole, the hedgehog or the barrow will take it.
class Tractor_TreeFruit : public Puzzle_EatingFood {
public:
    // The front-most marker with one of these tags behind the point, or none.
    static Puzzle_ObjectCollider* RaycastColliders(Vec3 worldPos, const std::vector<std::string>& tags);

    // From now on it rides with that place, at its angle and scale.
    void PutOn(Transform& place);

    void OnTouch_UpUniversal(TouchObject* touchObject, const Touches& touches) override;

private:
    bool Deliver();
};

}  // namespace hayloft
