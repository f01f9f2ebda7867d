/*
 * Works out the strength from the real time since the last switch, with no update per frame.
 */
#include "platform/render/Blur.h"

#include "platform/scene/Time.h"

namespace hayloft {
namespace {

constexpr float kTurnSeconds = 0.25f;

}  // namespace

float Blur::Strength() const {
    return Lerp(_from, _target, static_cast<float>(Time::RealNow() - _switchedAt) / kTurnSeconds);
}

void Blur::TurnTowards(float target) {
    // Must come first, as Strength reads the two fields set below.
    _from = Strength();
    _target = target;
    _switchedAt = Time::RealNow();
}

}  // namespace hayloft
