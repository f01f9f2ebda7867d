#pragma once

#include <optional>
#include <vector>

#include "platform/physics/Shape.h"
#include "platform/scene/Component.h"

namespace hayloft {

// An area that follows its object and can be hit while it is live. It stops nothing: colliders only sense.
class Collider2D : public Component {
public:
    static void Describe(Type<Collider2D>& type);

    // Raised on both colliders, each with the other, when at least one of the two is a trigger. A contact ends
    // inside the call that disables, deactivates or destroys either.
    Event<void(Collider2D*)> OnContact_Enter;
    Event<void(Collider2D*)> OnContact_Stay;
    Event<void(Collider2D*)> OnContact_Exit;

    bool IsTrigger() const { return _isTrigger; }
    // The upright box around it in the world, whether it is live or not.
    Rect Bounds() const;
    bool Contains(Vec2 worldPoint) const { return IsLive() && WorldShape().Contains(worldPoint); }

protected:
    // Adds its pieces as `toWorld` places them.
    virtual void BuildShape(Shape& shape, const Affine& toWorld) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDoomed() override { SetEnabled(false); }

private:
    friend class Physics;

    // Empty at a scale of 0.
    const Shape& WorldShape() const;
    bool IsInContact(const Collider2D& other) const;
    void BeginContact(Collider2D& other);
    void KeepContact(Collider2D& other);
    void EndContact(Collider2D& other);

    Vec2 _offset{0};
    bool _isTrigger = false;

    // Plain pointers: a collider ends its contacts before it goes.
    std::vector<Collider2D*> _contacts;
    mutable Shape _shape;
    mutable std::optional<Affine> _shapePose;
};

}  // namespace hayloft
