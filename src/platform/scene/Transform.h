#pragma once

#include "platform/scene/Component.h"

namespace hayloft {

// An object's pose: a position whose z is its depth (smaller is nearer), a counter-clockwise angle in degrees about
// the depth axis, and a scale. Angles read back from 0 up to 360.
class Transform : public Component {
public:
    Vec3 LocalPosition() const { return _localPosition; }
    float LocalAngle() const { return WrapAngle(_localAngle); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalAngle(float degrees);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return {ToWorld().origin, WorldPose().depth}; }
    float Angle() const { return WrapAngle(WorldPose().angle); }
    // The product of the scales from the top level down.
    Vec3 Scale() const { return WorldPose().scale; }
    // Under a parent of scale 0 no local value gives the world value asked for; the local value then stays.
    void SetPosition(Vec3 position);
    void SetAngle(float degrees);
    void SetScale(Vec3 scale);

    // These keep the depth, or the scale along it.
    void SetPositionXY(Vec2 position);
    void SetLocalPositionXY(Vec2 position) { SetLocalPosition({position, _localPosition.z}); }
    void SetLocalScaleXY(Vec2 scale) { SetLocalScale({scale, _localScale.z}); }
    void SetDepth(float z);

    const Affine& ToWorld() const { return WorldPose().matrix; }
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    Transform* Parent() const;
    // Becomes the last child of `parent`; none is the top level. Its own descendants are refused with an error line.
    void SetParent(Transform* parent, bool keepsWorldPose = true);

private:
    struct Pose {
        Affine matrix;
        float depth = 0;
        float angle = 0;
        Vec3 scale{1};

        // Angles run the other way in a mirror.
        float TurnDirection() const { return Sign(scale.x) * Sign(scale.y); }
    };

    const Pose& WorldPose() const {
        if (_isStale) Refresh();
        return _world;
    }
    const Pose& ParentPose() const;
    void Refresh() const;
    void MarkStale();

    Vec3 _localPosition{0};
    float _localAngle = 0;
    Vec3 _localScale{1};
    mutable Pose _world;
    mutable bool _isStale = true;
};

}  // namespace hayloft
