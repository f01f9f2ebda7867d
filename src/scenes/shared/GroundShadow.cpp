#include "scenes/shared/GroundShadow.h"

#include "platform/reflect/Type.h"
#include "platform/scene/Transform.h"

namespace hayloft {
namespace {

// Of its size at rest: what the shadow loses for each unit of height, and the least that it keeps.
constexpr float kShrinkPerHeight = 1.6f;
constexpr float kSmallestShadow = 0.5f;

}  // namespace

void GroundShadow::Describe(Type<GroundShadow>& type) {
    type.Field("_body", &GroundShadow::_body).Required();
    type.Field("_shadow", &GroundShadow::_shadow).Required();
}

void GroundShadow::OnCreate() {
    _restScale = Vec2(_shadow->LocalScale());
}

void GroundShadow::OnFrame() {
    const float height = std::max(_body->LocalPosition().y, 0.0f);
    _shadow->SetLocalScaleXY(_restScale * std::max(1 - kShrinkPerHeight * height, kSmallestShadow));
}

}  // namespace hayloft
