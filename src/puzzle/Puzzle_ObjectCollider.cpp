/*
 * Describes a marker's fields and finds the component that the marker belongs to.
 */
#include "puzzle/Puzzle_ObjectCollider.h"

#include "platform/physics/Collider2D.h"
#include "platform/reflect/Type.h"
#include "puzzle/Puzzle_Object.h"

namespace hayloft {

void Puzzle_ObjectCollider::Describe(Type<Puzzle_ObjectCollider>& type) {
    type.Field("_parentScript", &Puzzle_ObjectCollider::_parentScript);
    type.Field("_collider2D", &Puzzle_ObjectCollider::_collider2D).OrOwn().Required();
    type.Field("_tag", &Puzzle_ObjectCollider::_tag);
}

Component* Puzzle_ObjectCollider::Owner() const {
    if (_parentScript) return _parentScript;
    // The search starts at the marker's own object and climbs, so of two nested puzzle objects the
    // inner one is found.
    for (const SceneObject* around = &Object(); around; around = around->Parent()) {
        if (auto* owner = around->GetComponent<Puzzle_Object>()) return owner;
    }
    return nullptr;
}

}  // namespace hayloft
