#pragma once

#include <vector>

#include "platform/render/Gizmos.h"
#include "platform/scene/Transform.h"

namespace hayloft {

class Collider2D;
class SkeletonAnimation;
class SkeletonRenderer;
class SpriteRenderer;

// The upright box around an object's sprites, colliders or skeletons. It is measured at the first question and then
// follows the object's moves, but not its turning, scaling or animation, until ReInit.
class ObjectSize : public Component, public IGizmo {
public:
    NAMED_MEMBER_ENUM(OBJECT_TYPE, none, spriteRender, collider2D, skeletonAnimation, skeletonRenderers);

    static void Describe(Type<ObjectSize>& type);

    Vec2 Size();
    // A pivot is -1, 0 or 1: the left or bottom edge, the centre, the right or top edge. The depth is the object's.
    Vec3 GetObjectPosition(int pivot_x, int pivot_y);
    // From that point of the box to the object's position.
    Vec3 GetLocalDistance(int pivot_x, int pivot_y);
    Rect GetObjectRect();
    // How far a descendant lies from this object, leaving turns aside.
    Vec2 GetObjectLocalPosition(const SceneObject& obj) const;

    // Measures unless the last measurement holds.
    void Init();
    void ReInit();
    // Takes the rectangle's centre as the vector from the box to the object, and keeps the size.
    void ManualInit(const Rect& objectRect);

    // Measures anew, and draws the box, its centre and the way from there to the object.
    void OnGizmo(DrawList& list) override;

private:
    void CalculateRect();
    void SprtesArraySize();
    void BoxCollider2DArraySize();
    void SkeletonAnimationsArraySize();
    void SkeletonRendererdArraySize();
    template <class Part, class Measure>
    void Enclose(const std::vector<Ref<Part>>& parts, Measure measure);
    void Gizmo_Point(DrawList& list);
    void Gizmo_Rect(DrawList& list);
    void Gizmo_LocalDistance(DrawList& list);

    OBJECT_TYPE objectType = OBJECT_TYPE::spriteRender;
    Ref<Transform> _transform;
    std::vector<Ref<Collider2D>> _colliders2D;
    std::vector<Ref<SpriteRenderer>> _spritesRender;
    std::vector<Ref<SkeletonAnimation>> _skeletonsAnimation;
    std::vector<Ref<SkeletonRenderer>> _skeletonsRenderers;
    bool _isUpdateCalculation = false;
    bool _isHideObjectCalculation = false;
    bool _isDrawGizmo = true;

    Vec2 _size{0};
    // From the centre of the box to the object's position.
    Vec3 _center{0};
    Rect _objectRect;
    bool _isInit = false;
};

}  // namespace hayloft
