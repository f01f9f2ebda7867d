/*
 * Lets live components that implement IGizmo add their marks to a camera's list, by way of a line
 * that keeps its thickness at any zoom.
 */
#include "platform/render/Gizmos.h"

#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"

namespace hayloft {

void Gizmos::Draw(const Camera& camera, DrawList& list) const {
    list.SetStencil(DrawList::Stencil::Ignore);
    list.SetOverBorder(false);
    for (Component* component : World::Get<Scene>().FindAll<Component>()) {
        auto* gizmo = dynamic_cast<IGizmo*>(component);
        if (gizmo && component->IsLive() && camera.Sees(component->Object().GetLayer())) gizmo->OnGizmo(list);
    }
}

void Gizmos::Line(DrawList& list, Vec2 from, Vec2 to, Color color) {
    // Normalizing the zero vector between equal points would give NaN corners.
    if (from == to) return;
    const Vec2 across = glm::normalize(Vec2(from.y - to.y, to.x - from.x)) * list.PixelSize();
    // One pixel to either side, so two pixels wide.
    list.AddBand({from - across, to - across, to + across, from + across}, color, color);
}

}  // namespace hayloft
