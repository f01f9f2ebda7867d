#pragma once

// The small things that the objects of many scenes do.

#include <optional>

#include "common/ObjectPool.h"
#include "puzzle/Puzzle_Object.h"
#include "puzzle/Puzzle_ObjectPool.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_SkeletonAnim.h"

namespace hayloft {

class Object_Falling;
class ParticleSystem;
class Puzzle_EatingFood;
class Shake_Main;

// Starts a shake with a random time and a random amplitude, to a random side.
void Sway(Shake_Main& shake, Vec2 times, Vec2 amplitudes);

// An x one whole width of the object beyond the view's right (1) or left (-1) edge.
float OffScreenX(ObjectSize& size, float side);

// How fast "walk" plays for a walker that covers `speed` world units a second, where `strideSpeed` is what the walk
// carries it at its own pace and a scale of 1. The feet keep to the ground up to a brisk step; a faster walker glides a
// little rather than scurry.
float StridePace(float speed, float strideSpeed, float scale);

void PlayAll(const std::vector<Ref<ParticleSystem>>& systems);
// Moves the system to that place, at its own depth, and plays it there.
void PlayAt(ParticleSystem& system, Vec2 place);

// A tap filter, for OnSkeletonAnim_TouchDown, that never lets a tap through.
Puzzle_ObjectPlugin_SkeletonAnim::actionSkeletonAnimAction IgnoreTaps();

// These take an item from a pool, of the template at that index when one is given, and let the fingers that pressed its
// source drag it. Without a pool they give none. A food is set for a new meal, and any other item is added as it is.
Puzzle_EatingFood* HandFoodToFinger(ObjectPool* pool, const Touches& touches, std::optional<int> prefabId = {});
template <class Item = Puzzle_ObjectPool>
Item* HandItemToFinger(ObjectPool* pool, const Touches& touches, std::optional<int> prefabId = {}) {
    if (!pool) return nullptr;
    Item* item = prefabId ? pool->Get<Item>(*prefabId) : pool->Get<Item>();
    if (item) item->AddObjectWithTouch(touches);
    return item;
}

// The front-most marker with one of these tags behind a world point, or behind the middle of a dragged thing, or none.
Puzzle_ObjectCollider* MarkerUnder(Vec3 point, const std::vector<std::string>& tags);
Puzzle_ObjectCollider* MarkerUnder(ObjectSize& thing, const std::vector<std::string>& tags);

// That marker's owner, to whom the thing is delivered. `where` is a world point or the dragged thing.
template <class Receiver, class Where>
Receiver* ReceiverUnder(Where&& where, const std::vector<std::string>& tags) {
    const Puzzle_ObjectCollider* marker = MarkerUnder(where, tags);
    return marker ? marker->ParentScript<Receiver>() : nullptr;
}

// Throws a dragged piece as the form for a touch object does, and lets the fall measure the piece's own bounds.
void Throw(Puzzle_Object& thing, Object_Falling& falling, Action onGone);
// Puts it at once where it was placed.
void SnapBack(Puzzle_Object& thing);

}  // namespace hayloft
