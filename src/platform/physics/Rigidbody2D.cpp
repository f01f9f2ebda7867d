/*
 * Moves and turns an object by the velocities it holds. Physics advances the enabled bodies before
 * it looks for overlaps, so contacts are found at the new positions. Pushes change the velocity at
 * once and show in the position at the next step.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/content/ContentCheck.h"
#include "platform/physics/Physics.h"
#include "platform/reflect/Type.h"
#include "platform/scene/Transform.h"

namespace hayloft {

void Rigidbody2D::Describe(Type<Rigidbody2D>& type) {
    type.Field("bodyType", &Rigidbody2D::_bodyType);
    type.Field("simulated", &Rigidbody2D::_isSimulated);
    type.Field("mass", &Rigidbody2D::_mass);
    type.Field("inertia", &Rigidbody2D::_inertia);
    type.Field("gravityScale", &Rigidbody2D::_gravityScale);
}

void Rigidbody2D::Check(ContentCheck& check) const {
    check.Require(_mass > 0, "mass", "must be positive");
    check.Require(_inertia > 0, "inertia", "must be positive");
}

// A force of 10 on a mass of 2 adds 10 * 0.02 / 2 = 0.1 to the velocity.
void Rigidbody2D::AddForce(Vec2 force) {
    if (_bodyType == BodyType::Dynamic) _velocity += force * (kPushTime / _mass);
}

void Rigidbody2D::AddTorque(float torque) {
    if (_bodyType == BodyType::Dynamic) _angularVelocity += Degrees(torque * kPushTime / _inertia);
}

void Rigidbody2D::OnEnable() {
    World::Get<Physics>()._bodies.Add(this);
}

void Rigidbody2D::OnDisable() {
    World::Get<Physics>()._bodies.Remove(this);
}

void Rigidbody2D::Advance(float seconds) {
    if (!_isSimulated) return;
    const Vec2 before = _velocity;
    if (_bodyType == BodyType::Dynamic) _velocity.y -= kGravity * _gravityScale * seconds;
    // The mean velocity makes the path independent of the step: from rest, one second falls 4.905,
    // and two halves fall 1.22625 + 3.67875, the same.
    const Vec2 way = (before + _velocity) * (seconds / 2);

    Transform& transform = GetTransform();
    // A resting body leaves its transform untouched.
    if (way != Vec2(0)) transform.SetPositionXY(Vec2(transform.Position()) + way);
    if (_angularVelocity != 0) transform.SetAngle(transform.Angle() + _angularVelocity * seconds);
}

}  // namespace hayloft
