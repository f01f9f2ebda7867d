/*
 * Switches the puppet's shadow and the listed objects off at init for an owner with a slot
 * container, and on again at placement.
 */
#include "puzzle/plugins/Puzzle_ObjectPlugin_Grounded.h"

#include "platform/reflect/Type.h"
#include "platform/skeleton/SkeletonRenderer.h"
#include "puzzle/Puzzle_Object.h"

namespace hayloft {

void Puzzle_ObjectPlugin_Grounded::Describe(Type<Puzzle_ObjectPlugin_Grounded>& type) {
    type.Field("_puppet", &Puzzle_ObjectPlugin_Grounded::_puppet);
    type.Field("_objects", &Puzzle_ObjectPlugin_Grounded::_objects);
}

void Puzzle_ObjectPlugin_Grounded::init() {
    // Without a slot container nothing is switched, and the content's own settings stand.
    if (_puzzleObject->SlotContainer()) SetGrounded(false);
}

void Puzzle_ObjectPlugin_Grounded::SetGrounded(bool isGrounded) {
    if (_puppet) _puppet->SetShowsShadow(isGrounded);
    for (SceneObject* object : _objects) object->SetActive(isGrounded);
}

}  // namespace hayloft
