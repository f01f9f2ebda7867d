#pragma once

#include "platform/scene/Component.h"

namespace hayloft {

// Lets its object fly and spin about its own position. Nothing stops it, so its path is an exact parabola and the
// same at every frame rate.
class Rigidbody2D : public Component {
public:
    // A kinematic body keeps its velocity; gravity and pushes act only on a dynamic one.
    NAMED_MEMBER_ENUM(BodyType, Dynamic, Kinematic);
    static constexpr float kGravity = 9.81f;
    // How long a force or a torque acts, in seconds.
    static constexpr float kPushTime = 0.02f;

    static void Describe(Type<Rigidbody2D>& type);
    void Check(ContentCheck& check) const override;

    BodyType GetBodyType() const { return _bodyType; }
    void SetBodyType(BodyType bodyType) { _bodyType = bodyType; }
    // A body that is not simulated stays where it is.
    void SetSimulated(bool isSimulated) { _isSimulated = isSimulated; }

    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    // In degrees per second, counter-clockwise.
    float AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(float degreesPerSecond) { _angularVelocity = degreesPerSecond; }

    void AddForce(Vec2 force);
    void AddTorque(float torque);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;

    void Advance(float seconds);

    BodyType _bodyType = BodyType::Kinematic;
    bool _isSimulated = true;
    float _mass = 1;
    float _inertia = 1;
    float _gravityScale = 1;

    Vec2 _velocity{0};
    float _angularVelocity = 0;
};

}  // namespace hayloft
