#include "scenes/horse/Horse_Neighbours.h"

#include "platform/reflect/Type.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_Jump.h"

namespace hayloft {
namespace {

// Of its size at rest: what the shadow loses for each unit of height, and the least that it keeps.
constexpr float kShrinkPerHeight = 1.6f;
constexpr float kSmallestShadow = 0.5f;

}  // namespace

void Horse_Rabbit::Describe(Type<Horse_Rabbit>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_body", &Horse_Rabbit::_body).Required();
    type.Field("_shadow", &Horse_Rabbit::_shadow).Required();
}

void Horse_Rabbit::init() {
    _pluginJump = GetPlugin<Puzzle_ObjectPlugin_Jump>();
}

void Horse_Rabbit::onTouch_Down(const Touches&) {
    _pluginJump->Jump({this, [this] { SetTouchable(true); }});
    SetTouchable(false);
}

void Horse_Rabbit::OnFrame() {
    const float height = std::max(_body->LocalPosition().y, 0.0f);
    _shadow->SetLocalScaleXY(Vec2(std::max(1 - kShrinkPerHeight * height, kSmallestShadow)));
}

}  // namespace hayloft
