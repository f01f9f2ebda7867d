/*
 * Registers the animator type with the registry that the caller passes in.
 */
#include "platform/animator/Animator.h"
#include "platform/reflect/TypeRegistry.h"

namespace hayloft {

void RegisterAnimatorTypes(TypeRegistry& types) {
    types.Add<Animator>();
}

}  // namespace hayloft
