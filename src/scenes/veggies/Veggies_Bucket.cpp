/*
 * Picks the path into the bucket by the type of the vegetable, and wobbles when pressed.
 */
#include "scenes/veggies/Veggies_Bucket.h"

#include "motion/ObjectAnimator_Path.h"
#include "motion/Object_Jelly.h"
#include "platform/reflect/Type.h"
#include "scenes/veggies/Veggies_Veggies.h"

namespace hayloft {

void Veggies_Bucket::Describe(Type<Veggies_Bucket>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_pathPumpkin", &Veggies_Bucket::_pathPumpkin).Required();
    type.Field("_pathCabbage", &Veggies_Bucket::_pathCabbage).Required();
    type.Field("_pathCarrot", &Veggies_Bucket::_pathCarrot).Required();
    type.Field("_pathRadish", &Veggies_Bucket::_pathRadish).Required();
}

ObjectAnimator_Path* Veggies_Bucket::GetPath(const std::type_info& kind) const {
    if (!_isCollectComplete) return nullptr;
    // typeid compares exact classes, so a class derived from the pumpkin would not match here and
    // would end up on the radish's path. A new kind needs a field, a Describe entry and a test of
    // its own.
    if (kind == typeid(Veggies_Veggies_Pumpkin)) return _pathPumpkin;
    if (kind == typeid(Veggies_Veggies_Cabbage)) return _pathCabbage;
    if (kind == typeid(Veggies_Veggies_Carrot)) return _pathCarrot;
    return _pathRadish;
}

void Veggies_Bucket::onTouch_Down(const Touches&) {
    _jelly->Play();
}

}  // namespace hayloft
