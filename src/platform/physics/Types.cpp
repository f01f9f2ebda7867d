/*
 * Adds the 2D colliders and the rigid body to the type registry it is given.
 */
#include "platform/physics/Colliders.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/reflect/TypeRegistry.h"

namespace hayloft {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<BoxCollider2D, CircleCollider2D, PolygonCollider2D, Rigidbody2D>();
}

}  // namespace hayloft
