/*
 * Copies an object with all below it in two passes. CopyShape first makes every object and
 * component and notes which twin belongs to which original; only then are the fields copied, so
 * that a link finds its twin even if that comes later in the tree. The notes are never cleared, so
 * each copy needs a new ObjectCopier.
 */
#include "platform/reflect/ObjectCopier.h"

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Transform.h"

namespace hayloft {

Component* ObjectCopier::CopyObjectOf(const Component& original) {
    SceneObject& copy = CopyShape(original.Object(), nullptr);
    for (const auto& [from, to] : _components) from->GetType().Copy(from, to, *this);
    // Must follow the loop above, as switching the copy on earlier would let components start with
    // unset fields.
    copy.SetActive(original.Object().IsActiveSelf());
    return static_cast<Component*>(_counterparts.at(&original));
}

Tracked* ObjectCopier::Counterpart(Tracked* original) const {
    const auto found = _counterparts.find(original);
    return found == _counterparts.end() ? original : found->second;
}

SceneObject& ObjectCopier::CopyShape(const SceneObject& original, SceneObject* parent) {
    SceneObject& copy = SceneObject::Create(original.Name(), parent);
    // The top stays inactive until the fields are set, which holds back every OnCreate.
    copy.SetActive(parent && original.IsActiveSelf());
    copy._layer = original._layer;
    _counterparts[&original] = &copy;

    const Transform& pose = original.GetTransform();
    copy.GetTransform().SetLocalPosition(pose.LocalPosition());
    copy.GetTransform().SetLocalAngle(pose.LocalAngle());
    copy.GetTransform().SetLocalScale(pose.LocalScale());

    for (const auto& component : original.Components()) {
        // The copy already has a Transform, so that one is paired with the original's and not
        // added again.
        Component& twin = component.get() == &pose ? copy.GetTransform() : copy.AddComponent(component->GetType());
        _counterparts[component.get()] = &twin;
        _components.emplace_back(component.get(), &twin);
    }
    for (const auto& child : original.Children()) CopyShape(*child, &copy);
    return copy;
}

}  // namespace hayloft
