#include "platform/physics/Physics.h"

#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace hayloft {
namespace {

// The object's index among its siblings, after those of its ancestors. At one depth, the greater is drawn in front.
std::vector<std::ptrdiff_t> PlaceInTree(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    const SceneObject::Objects& siblings = parent ? parent->Children() : World::Get<Scene>().Roots();
    std::vector<std::ptrdiff_t> place = parent ? PlaceInTree(*parent) : std::vector<std::ptrdiff_t>();
    place.push_back(std::ranges::find(siblings, &object, &std::unique_ptr<SceneObject>::get) - siblings.begin());
    return place;
}

}  // namespace

std::vector<Collider2D*> Physics::CollidersAt(Vec2 worldPoint) {
    std::vector<Collider2D*> hits;
    for (Collider2D* collider : World::Get<Physics>()._colliders) {
        // While a subtree is being switched off, some of its colliders have yet to hear of it.
        if (collider->Object().IsActive() && collider->Contains(worldPoint)) hits.push_back(collider);
    }
    std::ranges::stable_sort(hits, std::greater(), [](const Collider2D* hit) {
        return std::pair(-hit->GetTransform().Position().z, PlaceInTree(hit->Object()));
    });
    return hits;
}

void Physics::Step(FramePhase phase) {
    if (phase != FramePhase::Physics) return;
    _bodies.ForEach([seconds = Time::Delta()](Rigidbody2D& body) { body.Advance(seconds); });
    FindOverlaps();
    ReportContacts();
}

// A screen has a few triggers among some dozens of colliders, so comparing boxes beats keeping a tree.
void Physics::FindOverlaps() {
    _shapes.clear();
    _overlapping.clear();
    _parted.clear();
    for (const Collider2D* collider : _colliders) _shapes.push_back(&collider->WorldShape());

    for (std::size_t i = 0; i < _colliders.size(); ++i) {
        Collider2D* trigger = _colliders[i];
        if (!trigger->IsTrigger()) continue;
        for (std::size_t j = 0; j < _colliders.size(); ++j) {
            Collider2D* other = _colliders[j];
            const bool isPairedAlready = j <= i && other->IsTrigger();
            if (isPairedAlready) continue;
            if (_shapes[i]->Overlaps(*_shapes[j])) {
                _overlapping.push_back({trigger, other});
            } else if (trigger->IsInContact(*other)) {
                _parted.push_back({trigger, other});
            }
        }
    }
}

// Any report may switch colliders off, so each pair is looked at anew.
void Physics::ReportContacts() {
    for (const auto [trigger, other] : _parted) {
        if (trigger->IsInContact(*other)) trigger->EndContact(*other);
    }
    for (const auto [trigger, other] : _overlapping) {
        if (trigger->IsInContact(*other)) {
            trigger->KeepContact(*other);
        } else if (trigger->IsLive() && other->IsLive()) {
            trigger->BeginContact(*other);
        }
    }
}

}  // namespace hayloft
