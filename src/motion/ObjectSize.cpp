#include "motion/ObjectSize.h"

#include <array>
#include <optional>

#include "platform/physics/Collider2D.h"
#include "platform/reflect/Type.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace hayloft {
namespace {

constexpr Color kGizmoColor{1, 0, 1, 1};
constexpr float kGizmoPointRadius = 0.02f;

// The corners of the skeleton's own box in the world; none while it shows nothing.
std::vector<Vec2> GetSkeletonPoints(const SkeletonRenderer& skeleton, const Transform& transform) {
    const Rect box = skeleton.LocalBounds();
    if (box.Size() == Vec2(0)) return {};
    const Affine toWorld = Affine::From(transform.Position(), transform.Angle(), transform.Scale());
    return {toWorld.Point({box.x, box.Max().y}), toWorld.Point(box.Max()), toWorld.Point(box.Min()),
            toWorld.Point({box.Max().x, box.y})};
}

constexpr auto kSkeletonPoints = [](const SkeletonRenderer& part) {
    return GetSkeletonPoints(part, part.GetTransform());
};

constexpr auto kBoundsPoints = [](const auto& part) {
    const Rect bounds = part.Bounds();
    return std::array{bounds.Min(), bounds.Max()};
};

}  // namespace

void ObjectSize::Describe(Type<ObjectSize>& type) {
    type.Field("objectType", &ObjectSize::objectType);
    type.Field("_transform", &ObjectSize::_transform).OrOwn().Required();
    type.Field("_colliders2D", &ObjectSize::_colliders2D).OrOwn();
    type.Field("_spritesRender", &ObjectSize::_spritesRender).OrOwn();
    type.Field("_skeletonsAnimation", &ObjectSize::_skeletonsAnimation).OrOwn();
    type.Field("_skeletonsRenderers", &ObjectSize::_skeletonsRenderers).OrOwn();
    type.Field("_isUpdateCalculation", &ObjectSize::_isUpdateCalculation);
    type.Field("_isHideObjectCalculation", &ObjectSize::_isHideObjectCalculation);
    type.Field("_isDrawGizmo", &ObjectSize::_isDrawGizmo);
}

Vec2 ObjectSize::Size() {
    Init();
    return _size;
}

Vec3 ObjectSize::GetObjectPosition(int pivot_x, int pivot_y) {
    return _transform->Position() - GetLocalDistance(pivot_x, pivot_y);
}

Vec3 ObjectSize::GetLocalDistance(int pivot_x, int pivot_y) {
    Init();
    return {_objectRect.Center() - _size / 2.0f * Vec2(pivot_x, pivot_y), 0};
}

Rect ObjectSize::GetObjectRect() {
    const Vec3 corner = GetObjectPosition(-1, -1);
    return {corner.x, corner.y, _size.x, _size.y};
}

Vec2 ObjectSize::GetObjectLocalPosition(const SceneObject& obj) const {
    Vec2 offset{0};
    for (const Transform* level = &obj.GetTransform(); level != _transform && level->Parent();
         level = level->Parent()) {
        offset += Vec2(level->LocalPosition() * level->Parent()->Scale());
    }
    return offset;
}

void ObjectSize::Init() {
    if (_isUpdateCalculation || !_isInit) ReInit();
}

void ObjectSize::ReInit() {
    _isInit = true;
    CalculateRect();
}

void ObjectSize::ManualInit(const Rect& objectRect) {
    _objectRect = objectRect;
    _center = Vec3(0);
    _isInit = true;
}

void ObjectSize::OnGizmo(DrawList& list) {
    if (!_isDrawGizmo || !_transform) return;
    ReInit();
    Gizmo_Point(list);
    Gizmo_Rect(list);
    Gizmo_LocalDistance(list);
}

void ObjectSize::Gizmo_Point(DrawList& list) {
    const Vec2 center = GetObjectPosition(0, 0);
    for (const Vec2 arm : {Vec2(kGizmoPointRadius, 0), Vec2(0, kGizmoPointRadius)})
        Gizmos::Line(list, center - arm, center + arm, kGizmoColor);
}

void ObjectSize::Gizmo_Rect(DrawList& list) {
    for (const int side : {-1, 1}) {
        Gizmos::Line(list, GetObjectPosition(side, -1), GetObjectPosition(side, 1), kGizmoColor);
        Gizmos::Line(list, GetObjectPosition(-1, side), GetObjectPosition(1, side), kGizmoColor);
    }
}

void ObjectSize::Gizmo_LocalDistance(DrawList& list) {
    Gizmos::Line(list, GetObjectPosition(0, 0), _transform->Position(), kGizmoColor);
}

template <class Part, class Measure>
void ObjectSize::Enclose(const std::vector<Ref<Part>>& parts, Measure measure) {
    // An object that is switched off is measured as it would be with everything on.
    const bool countsHidden = _isHideObjectCalculation || !_transform->Object().IsActiveSelf();
    std::optional<Rect> box;
    for (const Part* part : parts) {
        if (!part || !(countsHidden || part->Object().IsActive())) continue;
        for (const Vec2 point : measure(*part)) {
            const Rect dot = Rect::Between(point, point);
            box = box.value_or(dot).Joined(dot);
        }
    }
    _isInit = box.has_value();
    if (!box) return;
    _size = box->Size();
    _center = {Vec2(_transform->Position()) - box->Center(), 0};
}

void ObjectSize::CalculateRect() {
    _center = Vec3(0);
    _size = Vec2(0);
    switch (objectType) {
        case OBJECT_TYPE::none:
            break;
        case OBJECT_TYPE::spriteRender:
            SprtesArraySize();
            break;
        case OBJECT_TYPE::collider2D:
            BoxCollider2DArraySize();
            break;
        case OBJECT_TYPE::skeletonAnimation:
            SkeletonAnimationsArraySize();
            break;
        case OBJECT_TYPE::skeletonRenderers:
            SkeletonRendererdArraySize();
            break;
    }
    _objectRect = Rect::Around(_center, _size);
}

void ObjectSize::SprtesArraySize() {
    Enclose(_spritesRender, kBoundsPoints);
}

void ObjectSize::BoxCollider2DArraySize() {
    Enclose(_colliders2D, kBoundsPoints);
}

void ObjectSize::SkeletonAnimationsArraySize() {
    Enclose(_skeletonsAnimation, kSkeletonPoints);
}

void ObjectSize::SkeletonRendererdArraySize() {
    Enclose(_skeletonsRenderers, kSkeletonPoints);
}

}  // namespace hayloft
