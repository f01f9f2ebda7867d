#include "platform/physics/Physics.h"

#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace hayloft {

std::vector<Collider2D*> Physics::CollidersAt(Vec2 worldPoint) {
    std::vector<Collider2D*> hits;
    for (Collider2D* collider : World::Get<Physics>()._colliders) {
        if (collider->Contains(worldPoint)) hits.push_back(collider);
    }
    // At one depth the object that was made later is in front.
    std::ranges::stable_sort(hits, {}, [](const Collider2D* hit) {
        return std::pair(hit->GetTransform().Position().z, -hit->Object().Id());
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
