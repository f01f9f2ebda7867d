/*
 * Registers with the skeletons' list of followers while enabled, and copies a bone's place, and if
 * wanted its turn and scale, to its own transform.
 */
#include "platform/skeleton/BoneFollower.h"

#include <fmt/core.h>

#include "platform/content/ContentCheck.h"
#include "platform/reflect/Type.h"
#include "platform/skeleton/Skeletons.h"

namespace hayloft {

void BoneFollower::Describe(Type<BoneFollower>& type) {
    type.Field("puppet", &BoneFollower::_puppet).Required();
    type.Field("bone", &BoneFollower::_bone).Required();
    type.Field("turns", &BoneFollower::_turns);
    type.Field("scales", &BoneFollower::_scales);
}

void BoneFollower::Check(ContentCheck& check) const {
    // A missing puppet or one without data passes here; only a name that the rig lacks is
    // reported.
    const bool isKnown = !_puppet || !_puppet->Data() || _puppet->Data()->GetRig().FindBone(_bone) >= 0;
    check.Require(isKnown, "bone", fmt::format("unknown bone \"{}\"", _bone));
}

void BoneFollower::OnEnable() {
    World::Get<Skeletons>().followers.Add(this);
    Follow();
}

void BoneFollower::OnDisable() {
    World::Get<Skeletons>().followers.Remove(this);
}

void BoneFollower::Follow() {
    const std::optional<Affine> bone = _puppet ? _puppet->BoneToLocal(_bone) : std::nullopt;
    if (!bone) return;
    const Transform& puppet = _puppet->GetTransform();
    GetTransform().SetPositionXY(puppet.ToWorld().Point(bone->origin));
    if (_scales) GetTransform().SetLocalScaleXY({glm::length(bone->xAxis), glm::length(bone->yAxis)});
    if (!_turns) return;
    // Read from the y axis, which a negative x scale leaves alone. A bone turned by 90 degrees has
    // its y axis at (-1, 0), and atan2(1, 0) gives 90.
    const float turn = Degrees(std::atan2(-bone->yAxis.x, bone->yAxis.y));
    // In a mirrored puppet the determinant is negative, and a turn of 30 counts as -30.
    GetTransform().SetAngle(puppet.Angle() + turn * Sign(puppet.ToWorld().Determinant()));
}

}  // namespace hayloft
