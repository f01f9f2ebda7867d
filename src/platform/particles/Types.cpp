/*
 * Adds the particle system to the registry that it is given.
 */
#include "platform/particles/ParticleSystem.h"
#include "platform/reflect/TypeRegistry.h"

namespace hayloft {

void RegisterParticleTypes(TypeRegistry& types) {
    types.Add<ParticleSystem>();
}

}  // namespace hayloft
