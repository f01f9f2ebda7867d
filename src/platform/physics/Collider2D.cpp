/*
 * Keeps a collider's shape in world space and its list of current contacts. The shape is built on
 * demand and reused until the object's pose changes. A contact is listed on both colliders, and
 * both lists change before either one's event is raised, so listeners see them agree.
 */
#include "platform/physics/Collider2D.h"

#include "platform/physics/Physics.h"
#include "platform/reflect/Type.h"
#include "platform/scene/Transform.h"

namespace hayloft {

void Collider2D::Describe(Type<Collider2D>& type) {
    type.Field("offset", &Collider2D::_offset);
    type.Field("isTrigger", &Collider2D::_isTrigger);
}

Rect Collider2D::Bounds() const {
    const Shape& shape = WorldShape();
    return shape.IsEmpty() ? Rect::Around(GetTransform().ToWorld().Point(_offset), Vec2(0)) : shape.Bounds();
}

void Collider2D::OnEnable() {
    World::Get<Physics>().Add(*this);
}

void Collider2D::OnDisable() {
    // Physics forgets the collider first, so listeners to the exits below no longer find it there.
    // EndContact removes the front entry itself, which is what ends the loop.
    World::Get<Physics>().Remove(*this);
    while (!_contacts.empty()) EndContact(*_contacts.front());
}

const Shape& Collider2D::WorldShape() const {
    const Affine& pose = GetTransform().ToWorld();
    if (_shapePose != pose) {
        _shapePose = pose;
        _shape.Clear();
        // A pose flattened by a scale of 0 leaves the shape empty, so it touches nothing.
        if (pose.IsInvertible()) BuildShape(_shape, pose * Affine{.origin = _offset});
    }
    return _shape;
}

bool Collider2D::IsInContact(const Collider2D& other) const {
    return std::ranges::find(_contacts, &other) != _contacts.end();
}

void Collider2D::BeginContact(Collider2D& other) {
    _contacts.push_back(&other);
    other._contacts.push_back(this);
    Guarded([&] { OnContact_Enter(&other); });
    // The first listener may have ended the contact, for instance by disabling a collider.
    if (IsInContact(other)) Guarded([&] { other.OnContact_Enter(this); });
}

void Collider2D::KeepContact(Collider2D& other) {
    Guarded([&] { OnContact_Stay(&other); });
    if (IsInContact(other)) Guarded([&] { other.OnContact_Stay(this); });
}

void Collider2D::EndContact(Collider2D& other) {
    std::erase(_contacts, &other);
    std::erase(other._contacts, this);
    Guarded([&] { OnContact_Exit(&other); });
    Guarded([&] { other.OnContact_Exit(this); });
}

}  // namespace hayloft
