#pragma once

#include "platform/scene/Component.h"

namespace hayloft {

class Collider2D;

// Marks a collider as a kind of thing, such as "bucket" or "pool", for the ray queries and the contact sensors.
class Puzzle_ObjectCollider : public Component {
public:
    static void Describe(Type<Puzzle_ObjectCollider>& type);

    const std::string& Tag() const { return _tag; }
    bool HasTagIn(const std::vector<std::string>& tags) const { return std::ranges::count(tags, _tag) > 0; }
    Collider2D& GetCollider2D() const { return *_collider2D; }

    // Whose marker this is: unless the template says, the puzzle object that it lies in. None when that is no T, which
    // may be an interface.
    template <class T = Component>
    T* ParentScript() const {
        return dynamic_cast<T*>(Owner());
    }

protected:
    Ref<Collider2D> _collider2D;

private:
    Component* Owner() const;

    Ref<Component> _parentScript;
    std::string _tag;
};

using Markers = std::vector<Puzzle_ObjectCollider*>;

}  // namespace hayloft
