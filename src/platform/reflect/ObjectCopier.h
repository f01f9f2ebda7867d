#pragma once

#include <unordered_map>
#include <vector>

#include "platform/scene/Component.h"

namespace hayloft {

// Makes one copy of a subtree, and knows what stands for what in it.
class ObjectCopier {
public:
    Component* CopyObjectOf(const Component& original);

    // The copy of something inside the subtree; anything else stands for itself.
    Tracked* Counterpart(Tracked* original) const;

private:
    SceneObject& CopyShape(const SceneObject& original, SceneObject* parent);

    std::unordered_map<const Tracked*, Tracked*> _counterparts;
    std::vector<std::pair<const Component*, Component*>> _components;
};

}  // namespace hayloft
