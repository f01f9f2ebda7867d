#pragma once

#include <deque>

#include "platform/scene/Component.h"
#include "platform/scene/Time.h"

namespace hayloft {

// A displacement in the world and the seconds that it took.
struct TouchObject_VelocityStruct {
    Vec3 shift{0};
    float deltaTime = Time::Delta();
};

// Estimates how fast something is being dragged, from its latest moves along each axis.
class TouchObject_Velocity : public Component {
public:
    NAMED_MEMBER_ENUM(VELOCITY_DIRECTION_TYPE, x, y, xy);
    // Oldest first.
    using Samples = std::deque<TouchObject_VelocityStruct>;

    static void Describe(Type<TouchObject_Velocity>& type);

    // Each takes this frame's displacement. An axis that is not measured ignores it.
    void AddShiftX(Vec3 shift);
    void AddShiftY(Vec3 shift);
    void AddShift(Vec3 shift);
    void ClearShift();

    // In world units a second.
    Vec2 GetVelocity() const { return {GetVelocity(list_VelocityStructX).x, GetVelocity(list_VelocityStructY).y}; }
    float GetVelocity(VELOCITY_DIRECTION_TYPE vdType) const;
    float GetVelocityMagnitude() const { return glm::length(GetVelocity()); }
    static Vec2 GetVelocity(const Samples& list_vs);
    static TouchObject_VelocityStruct GetCollectSumm(const Samples& list_vs);

private:
    void AddSample(Samples& window, int& direction, float& stillTime, Vec3 shift, float alongAxis) const;

    VELOCITY_DIRECTION_TYPE velocityDircetionType = VELOCITY_DIRECTION_TYPE::x;
    // How many seconds of samples are kept.
    float timeCollect = 0.5f;
    bool isResetWhenReverse = true;
    bool isResetWhenStop = true;

    Samples list_VelocityStructX;
    Samples list_VelocityStructY;
    // The sign of the last move; 0 at rest.
    int velocityDirectionX = 0;
    int velocityDirectionY = 0;
    // The seconds of still frames on each axis, which go to its next sample.
    Vec2 _stillTime{0};
};

}  // namespace hayloft
