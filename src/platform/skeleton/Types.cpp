/*
 * Registers the skeleton components, with the plain SkeletonRenderer usable beside the
 * SkeletonAnimation derived from it.
 */
#include "platform/reflect/TypeRegistry.h"
#include "platform/skeleton/BoneFollower.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace hayloft {

void RegisterSkeletonTypes(TypeRegistry& types) {
    types.Add<BoneFollower, SkeletonAnimation, SkeletonRenderer>();
}

}  // namespace hayloft
