#pragma once

#include <vector>

#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Roster.h"

namespace hayloft {

// Moves the bodies and reports the triggers' contacts once a frame, and finds the colliders at a point.
class Physics : public Service {
public:
    // What a camera's ray through that point hits, front-most first. It sees every move made so far in the frame.
    static std::vector<Collider2D*> CollidersAt(Vec2 worldPoint);

    void Step(FramePhase phase) override;

private:
    friend class Collider2D;
    friend class Rigidbody2D;

    struct Pair {
        Collider2D* trigger;
        Collider2D* other;
    };

    void Add(Collider2D& collider) { _colliders.push_back(&collider); }
    void Remove(Collider2D& collider) { std::erase(_colliders, &collider); }
    void FindOverlaps();
    void ReportContacts();

    Roster<Rigidbody2D> _bodies;
    // The live ones. Each takes itself off before it goes.
    std::vector<Collider2D*> _colliders;

    // These hold within a step, during which nothing is freed, and are members only to keep their memory.
    std::vector<const Shape*> _shapes;
    std::vector<Pair> _overlapping;
    std::vector<Pair> _parted;
};

}  // namespace hayloft
