// Where a touch object is hit.

#include <span>

#include "motion/ObjectSize.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "touch/TouchObject.h"

namespace hayloft {
namespace {

// A null part counts as off, so callers may dereference whatever passes.
bool IsOn(const Component* part) {
    return part && part->IsEnabled() && part->Object().IsActiveSelf();
}

// The parts that a kind of area names: one, a list, or none of this class.
template <class Part>
std::span<const Ref<Part>> Choose(bool isOne, const Ref<Part>& one, bool isList, const std::vector<Ref<Part>>& list) {
    // A view of the single field itself, with length 1 even when the reference is null; the tests
    // on each part deal with that.
    if (isOne) return {&one, 1};
    if (isList) return list;
    return {};
}

// What has no size, such as a plant before it grows, stays so.
Rect WidenedRect(ObjectSize& objectSize, float leastSize) {
    const Rect rect = objectSize.GetObjectRect();
    const Vec2 size = glm::max(rect.Size(), leastSize);
    // With a least size of 1, a box of 0.4 by 2 becomes 1 by 2 around the same centre, while 0 by
    // 0 is returned unchanged.
    return rect.Size() == Vec2(0) || rect.Size() == size ? rect : Rect::Around(rect.Center(), size);
}

}  // namespace

// At most one of the spans has parts, as a kind names one class. They borrow the object's fields,
// so an Area must not outlive a change to those lists.
struct TouchObject::Area {
    std::span<const Ref<SpriteRenderer>> sprites;
    std::span<const Ref<Collider2D>> colliders;
    std::span<const Ref<ObjectSize>> sizes;
    float leastSize = 0;
};

TouchObject::Area TouchObject::HitArea() const {
    using enum TOUCH_REGESTRATION_TYPE;
    const TOUCH_REGESTRATION_TYPE kind = _touchRegType;
    // The kind none leaves every span empty, so the object is hit nowhere.
    return {Choose(kind == spriteRenderer, _spriteRenderer, kind == list_spriteRenderer, _spritesRenderer),
            Choose(kind == collider2D, _collider2D, kind == list_collider2D, _colliders2D),
            Choose(kind == objectSize, _sizeGetter, kind == list_objectSize, _sizesGetter), _leastHitSize};
}

void TouchObject::SetHitArea(ObjectSize* objectSize) {
    // The kind must change too, or the new box would not be looked at. Other parts stay set but
    // are no longer read.
    _touchRegType = TOUCH_REGESTRATION_TYPE::objectSize;
    _sizeGetter = objectSize;
}

TouchObject::Area TouchObject::ExclusionArea() const {
    using enum TOUCH_REGESTRATION_TYPE;
    const TOUCH_REGESTRATION_TYPE kind = _touchNotWorkType;
    // leastSize stays 0 here, so exclusion boxes are not widened.
    return {
        Choose(kind == spriteRenderer, _notWorkSpriteRenderer, kind == list_spriteRenderer, _notWorkSpritesRenderer),
        Choose(kind == collider2D, _notWorkCollider2D, kind == list_collider2D, _notWorkColliders2D),
        Choose(kind == objectSize, _notWorkSizeGetter, kind == list_objectSize, _notWorkSizesGetter)};
}

bool TouchObject::CheckContainsPos(Vec3 point, bool isScreenPos) const {
    const Camera& camera = GetWatchCamera();
    // Both forms are needed: sprites and sizes are tested in world space, colliders from a screen
    // point.
    const Vec3 world = isScreenPos ? camera.ScreenToWorldPoint(point) : point;
    const Vec3 screen = isScreenPos ? point : camera.WorldToScreenPoint(point);
    const auto contains = [&](const Area& area) {
        using std::ranges::any_of;
        return any_of(area.sprites, [&](auto& part) { return CheckContainsPos_SpriteRenderer(part, world); }) ||
               any_of(area.colliders, [&](auto& part) { return CheckContainsPos_Collider2D(part, screen); }) ||
               any_of(area.sizes, [&](auto& part) { return CheckContainsPos_ObjectSize(part, world, area.leastSize); });
    };
    // One matching part is enough in either area, and a point in both is a miss.
    return !contains(ExclusionArea()) && contains(HitArea());
}

bool TouchObject::CheckContainsPos_SpriteRenderer(const SpriteRenderer* spriteRenderer, Vec3 worldPoint) {
    if (!IsOn(spriteRenderer)) return false;
    // Unlike Rect::Contains, this counts all four edges.
    const Rect bounds = spriteRenderer->Bounds();
    // Clamping leaves a point unchanged only if it is within the bounds: with x from 0 to 2, 2 is
    // a hit and 2.1 is not.
    return glm::clamp(Vec2(worldPoint), bounds.Min(), bounds.Max()) == Vec2(worldPoint);
}

bool TouchObject::CheckContainsPos_Collider2D(const Collider2D* collider2D, Vec3 screenPoint) const {
    // The watch camera is needed to get back to world space, so this check is not static.
    return collider2D && collider2D->Contains(GetWatchCamera().ScreenToWorldPoint(screenPoint));
}

bool TouchObject::CheckContainsPos_ObjectSize(ObjectSize* objectSize, Vec3 worldPoint, float leastSize) {
    return IsOn(objectSize) && WidenedRect(*objectSize, leastSize).Contains(worldPoint);
}

// Empty when no part is both on and of some size. The exclusion area is not subtracted.
std::optional<Rect> TouchObject::HitBounds() const {
    std::optional<Rect> bounds;
    const auto include = [&](const auto& parts, auto measure) {
        for (const auto& part : parts) {
            if (!IsOn(part)) continue;
            const Rect box = std::invoke(measure, *part);
            // The first box is taken as it is, since joining it to a default one could stretch the
            // result.
            if (box.width > 0 && box.height > 0) bounds = bounds ? bounds->Joined(box) : box;
        }
    };
    const Area area = HitArea();
    include(area.sprites, &SpriteRenderer::Bounds);
    include(area.colliders, &Collider2D::Bounds);
    include(area.sizes, [&](ObjectSize& size) { return WidenedRect(size, area.leastSize); });
    return bounds;
}

}  // namespace hayloft
