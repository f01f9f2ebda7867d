/*
 * Keeps local values as the truth and works out the world pose from them when it is asked for. A
 * setter marks the subtree stale, and the next read refreshes the stale ancestors first and then
 * this transform. Setters of world values turn them into local ones through the parent's pose,
 * undoing what Refresh does.
 */
#include "platform/scene/Transform.h"

#include "platform/core/Log.h"

namespace hayloft {
namespace {

float DivideOr(float value, float scale, float fallback) {
    constexpr float kSmallestScale = 1e-6f;
    return std::abs(scale) > kSmallestScale ? value / scale : fallback;
}

}  // namespace

void Transform::SetLocalPosition(Vec3 position) {
    _localPosition = position;
    MarkStale();
}

void Transform::SetLocalAngle(float degrees) {
    _localAngle = degrees;
    MarkStale();
}

void Transform::SetLocalScale(Vec3 scale) {
    _localScale = scale;
    MarkStale();
}

void Transform::SetPosition(Vec3 position) {
    SetPositionXY(position);
    SetDepth(position.z);
}

void Transform::SetPositionXY(Vec2 position) {
    const Affine& parent = ParentPose().matrix;
    // Under an unturned parent at (10, 0) with scale 2, the world position (14, 0) becomes the
    // local (2, 0).
    if (parent.IsInvertible()) SetLocalPositionXY(parent.Inverse().Vector(position - parent.origin));
}

void Transform::SetDepth(float z) {
    const Pose& parent = ParentPose();
    SetLocalPosition({Vec2(_localPosition), DivideOr(z - parent.depth, parent.scale.z, _localPosition.z)});
}

void Transform::SetAngle(float degrees) {
    const Pose& parent = ParentPose();
    // Refresh multiplies by the same direction, and 1 and -1 are their own inverses. Under a
    // mirrored parent at 30 degrees, asking for 50 stores -20, and 30 + (-20 * -1) gives 50 again.
    SetLocalAngle((degrees - parent.angle) * parent.TurnDirection());
}

void Transform::SetScale(Vec3 scale) {
    const Vec3 parent = ParentPose().scale;
    for (int axis = 0; axis < 3; ++axis) scale[axis] = DivideOr(scale[axis], parent[axis], _localScale[axis]);
    SetLocalScale(scale);
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    const Pose& pose = WorldPose();
    return {pose.matrix.Point(local), pose.depth + local.z * pose.scale.z};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Pose& pose = WorldPose();
    return {pose.matrix.Inverse().Point(world), DivideOr(world.z - pose.depth, pose.scale.z, 0)};
}

Transform* Transform::Parent() const {
    const SceneObject* parent = Object().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool keepsWorldPose) {
    if (parent == Parent()) return;
    // An object counts as within itself, so this also refuses making it its own parent.
    if (parent && parent->Object().IsWithin(Object())) {
        Log::Error("{} cannot become a child of {}", Object().Path(), parent->Object().Path());
        return;
    }
    // A copy and not a reference, because the next refresh overwrites the stored pose.
    const Pose before = WorldPose();
    Object().MoveUnder(parent ? &parent->Object() : nullptr);
    // Reading the pose above made it fresh, so it must be marked again now that the parent
    // differs.
    MarkStale();
    if (keepsWorldPose) {
        SetPosition({before.matrix.origin, before.depth});
        SetAngle(before.angle);
        SetScale(before.scale);
    }
    // Last, so that components that wake or fall asleep find the new place and pose settled.
    Object().UpdateActivity();
}

const Transform::Pose& Transform::ParentPose() const {
    static const Pose kTopLevel;
    const Transform* parent = Parent();
    return parent ? parent->WorldPose() : kTopLevel;
}

void Transform::Refresh() const {
    const Pose& parent = ParentPose();
    _world.matrix = parent.matrix * Affine::From(_localPosition, _localAngle, _localScale);
    // A local z of 3 under a parent of depth 1 and z scale 2 gives depth 7.
    _world.depth = parent.depth + _localPosition.z * parent.scale.z;
    _world.angle = parent.angle + _localAngle * parent.TurnDirection();
    _world.scale = parent.scale * _localScale;
    _isStale = false;
}

// Everything under a stale transform is stale already.
void Transform::MarkStale() {
    // Stopping here relies on no fresh transform lying under a stale one. That holds because a
    // refresh goes through the ancestors first, and new transforms start stale.
    if (std::exchange(_isStale, true)) return;
    for (const auto& child : Object().Children()) child->GetTransform().MarkStale();
}

}  // namespace hayloft
