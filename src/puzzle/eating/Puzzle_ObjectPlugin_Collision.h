#pragma once

#include "puzzle/Puzzle_ObjectCollider.h"
#include "puzzle/Puzzle_ObjectPlugin.h"

namespace hayloft {

// A contact sensor: it keeps the markers that its trigger overlaps, in the order they entered. It is off until its
// owner is placed.
class Puzzle_ObjectPlugin_Collision : public Puzzle_ObjectPlugin {
public:
    using actionPluginCollision = void(Puzzle_ObjectPlugin_Collision*, Puzzle_ObjectCollider*);

    static void Describe(Type<Puzzle_ObjectPlugin_Collision>& type);
    void Check(ContentCheck& check) const override;

    Event<actionPluginCollision> OnPluginCollision_Enter2D;
    Event<actionPluginCollision> OnPluginCollision_Exit2D;
    Event<actionPluginCollision> OnPluginCollision_Stay2D;

    Markers GetTag(std::string_view objectTag) const { return GetTags({std::string(objectTag)}); }
    Markers GetTags(const std::vector<std::string>& objectTags) const;
    Puzzle_ObjectCollider* GetFirst() const { return _objects.empty() ? nullptr : _objects.front().Get(); }
    Puzzle_ObjectCollider* GetLast() const { return _objects.empty() ? nullptr : _objects.back().Get(); }
    // Whether the sensor lies under a point; with a `maxCount` above 0, as the front-most collider there.
    bool RaycastCheck(Vec3 worldPos, int maxCount) const;

    void SetActive(bool flag) override;
    void SetCollect_InitComplete() override { SetActive(true); }
    void SetCollect_Complete() override { SetActive(true); }

private:
    void init() override;
    bool IsInside(const Puzzle_ObjectCollider* marker) const { return std::ranges::count(_objects, marker) > 0; }
    void OnContact_Enter(Collider2D* other);
    void OnContact_Stay(Collider2D* other);
    void OnContact_Exit(Collider2D* other);

    Ref<Collider2D> _collider2D;
    std::vector<Ref<Puzzle_ObjectCollider>> _objects;
};

}  // namespace hayloft
