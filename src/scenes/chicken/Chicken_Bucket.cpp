/*
 * Deals out each path once, in random order, and wobbles when an egg arrives.
 */
#include "scenes/chicken/Chicken_Bucket.h"

#include "motion/ObjectAnimator_Path.h"
#include "motion/Object_Jelly.h"
#include "platform/reflect/Type.h"
#include "platform/scene/Random.h"

namespace hayloft {

void Chicken_Bucket::Describe(Type<Chicken_Bucket>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_paths", &Chicken_Bucket::_paths);
}

ObjectAnimator_Path* Chicken_Bucket::GetPath(Puzzle_Object*) {
    // A null path tells the caller that no place is free.
    if (_paths.empty()) return nullptr;
    const auto taken = _paths.begin() + Random::Index(_paths.size());
    // Read before the erase, which invalidates the iterator.
    ObjectAnimator_Path* path = *taken;
    _paths.erase(taken);
    return path;
}

void Chicken_Bucket::OnAnimatorPath_Complete(ObjectAnimator_Path*) {
    _jelly->Play();
}

}  // namespace hayloft
