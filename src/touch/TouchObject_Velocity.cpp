/*
 * Keeps a short window of moves for each axis and gives the velocity as their total shift over
 * their total time. AddShiftX and AddShiftY pass their own window, direction and still time to
 * AddSample, which decides whether a frame is a move, a gap between reports or a stop.
 */
#include "touch/TouchObject_Velocity.h"

#include "platform/reflect/Type.h"

namespace hayloft {
namespace {

// A finger may be reported this seldom. On a faster display it seems still in the frames between, and has not stopped.
constexpr float kReportInterval = 1.0f / 60;
// Less than this is the rounding of a way through a camera's spaces, and no move.
constexpr float kLeastShift = 1e-5f;

}  // namespace

void TouchObject_Velocity::Describe(Type<TouchObject_Velocity>& type) {
    type.Field("velocityDircetionType", &TouchObject_Velocity::velocityDircetionType);
    type.Field("timeCollect", &TouchObject_Velocity::timeCollect);
    type.Field("isResetWhenReverse", &TouchObject_Velocity::isResetWhenReverse);
    type.Field("isResetWhenStop", &TouchObject_Velocity::isResetWhenStop);
}

void TouchObject_Velocity::AddShiftX(Vec3 shift) {
    if (velocityDircetionType == VELOCITY_DIRECTION_TYPE::y) return;
    AddSample(list_VelocityStructX, velocityDirectionX, _stillTime.x, shift, shift.x);
}

void TouchObject_Velocity::AddShiftY(Vec3 shift) {
    if (velocityDircetionType == VELOCITY_DIRECTION_TYPE::x) return;
    AddSample(list_VelocityStructY, velocityDirectionY, _stillTime.y, shift, shift.y);
}

void TouchObject_Velocity::AddShift(Vec3 shift) {
    AddShiftX(shift);
    AddShiftY(shift);
}

// Leaves no time in hand, so the next move counts just its own frame, unlike the one after a stop
// found by AddSample.
void TouchObject_Velocity::ClearShift() {
    list_VelocityStructX.clear();
    list_VelocityStructY.clear();
    velocityDirectionX = velocityDirectionY = 0;
    _stillTime = Vec2(0);
}

float TouchObject_Velocity::GetVelocity(VELOCITY_DIRECTION_TYPE vdType) const {
    // For xy this is a speed without a sign; a single axis keeps its sign.
    if (vdType == VELOCITY_DIRECTION_TYPE::xy) return GetVelocityMagnitude();
    return vdType == VELOCITY_DIRECTION_TYPE::x ? GetVelocity().x : GetVelocity().y;
}

Vec2 TouchObject_Velocity::GetVelocity(const Samples& list_vs) {
    const TouchObject_VelocityStruct sum = GetCollectSumm(list_vs);
    // An empty window has no time to divide by and counts as rest.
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

void TouchObject_Velocity::AddSample(Samples& window, int& direction, float& stillTime, Vec3 shift,
                                     float alongAxis) const {
    const bool isStill = std::abs(alongAxis) < kLeastShift;
    stillTime += Time::Delta();
    // At 120 frames a second, one still frame only adds its 1/120 s to the next sample; a second
    // one in a row reaches 1/60 s and goes on to the stop test.
    if (isStill && stillTime < kReportInterval - Time::kTolerance) return;
    if (isStill && (direction == 0 || isResetWhenStop)) {
        window.clear();
        direction = 0;
        // The next move will have taken a whole report, however short its frame.
        stillTime = std::max(kReportInterval - Time::Delta(), 0.0f);
        return;
    }
    const int sign = isStill || alongAxis > 0 ? 1 : -1;
    // Without this, moves of 0.3 and -0.3 would cancel out and a quick turn would look like rest.
    if (!isStill && direction == -sign && isResetWhenReverse) window.clear();
    direction = sign;
    // Tested before the new sample goes in, and drops one at most, so the window can run over:
    // with a limit of 0.5 and samples of 0.25 s it settles at three, or 0.75 s.
    if (!window.empty() && GetCollectSumm(window).deltaTime > timeCollect) window.pop_front();
    window.push_back({shift, std::exchange(stillTime, 0)});
}

}  // namespace hayloft
