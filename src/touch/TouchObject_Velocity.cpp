#include "touch/TouchObject_Velocity.h"

#include "platform/reflect/Type.h"

namespace hayloft {

void TouchObject_Velocity::Describe(Type<TouchObject_Velocity>& type) {
    type.Field("velocityDircetionType", &TouchObject_Velocity::velocityDircetionType);
    type.Field("timeCollect", &TouchObject_Velocity::timeCollect);
    type.Field("isResetWhenReverse", &TouchObject_Velocity::isResetWhenReverse);
    type.Field("isResetWhenStop", &TouchObject_Velocity::isResetWhenStop);
}

void TouchObject_Velocity::AddShiftX(Vec3 shift) {
    if (velocityDircetionType == VELOCITY_DIRECTION_TYPE::y) return;
    AddSample(list_VelocityStructX, velocityDirectionX, shift, shift.x);
}

void TouchObject_Velocity::AddShiftY(Vec3 shift) {
    if (velocityDircetionType == VELOCITY_DIRECTION_TYPE::x) return;
    AddSample(list_VelocityStructY, velocityDirectionY, shift, shift.y);
}

void TouchObject_Velocity::AddShift(Vec3 shift) {
    AddShiftX(shift);
    AddShiftY(shift);
}

void TouchObject_Velocity::ClearShift() {
    list_VelocityStructX.clear();
    list_VelocityStructY.clear();
    velocityDirectionX = velocityDirectionY = 0;
}

float TouchObject_Velocity::GetVelocity(VELOCITY_DIRECTION_TYPE vdType) const {
    if (vdType == VELOCITY_DIRECTION_TYPE::xy) return GetVelocityMagnitude();
    return vdType == VELOCITY_DIRECTION_TYPE::x ? GetVelocity().x : GetVelocity().y;
}

Vec2 TouchObject_Velocity::GetVelocity(const Samples& list_vs) {
    const TouchObject_VelocityStruct sum = GetCollectSumm(list_vs);
    return sum.deltaTime == 0 ? Vec2(0) : Vec2(sum.shift) / sum.deltaTime;
}

TouchObject_VelocityStruct TouchObject_Velocity::GetCollectSumm(const Samples& list_vs) {
    TouchObject_VelocityStruct sum{Vec3(0), 0};
    for (const TouchObject_VelocityStruct& sample : list_vs) {
        sum.shift += sample.shift;
        sum.deltaTime += sample.deltaTime;
    }
    return sum;
}

void TouchObject_Velocity::AddSample(Samples& window, int& direction, Vec3 shift, float alongAxis) const {
    if (alongAxis == 0 && (direction == 0 || isResetWhenStop)) {
        window.clear();
        direction = 0;
        return;
    }
    const int sign = static_cast<int>(Sign(alongAxis));
    if (alongAxis != 0 && direction == -sign && isResetWhenReverse) window.clear();
    direction = sign;
    if (!window.empty() && GetCollectSumm(window).deltaTime > timeCollect) window.pop_front();
    window.push_back({shift});
}

}  // namespace hayloft
