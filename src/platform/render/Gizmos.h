#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Service.h"

namespace hayloft {

class Camera;
class DrawList;

// A component that can show a developer what is otherwise invisible.
class IGizmo {
public:
    virtual ~IGizmo() = default;
    virtual void OnGizmo(DrawList& list) = 0;
};

// The developer's view of a scene. In a world that has this service, which the game never makes, the gizmos of the
// active objects lie over each camera's picture.
class Gizmos : public Service {
public:
    void Draw(const Camera& camera, DrawList& list) const;
    // Between two points of the world.
    static void Line(DrawList& list, Vec2 from, Vec2 to, Color color);
};

}  // namespace hayloft
