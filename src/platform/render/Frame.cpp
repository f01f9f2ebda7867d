/*
 * Takes a picture of the scene as draw lists, one for each live camera. The renderers are
 * collected and sorted once, and each camera then lets those on its layers draw into its list. The
 * main camera gives the background, border and blur, and the labels come last in a view of their
 * own.
 */
#include "platform/render/Frame.h"

#include "platform/render/Blur.h"
#include "platform/render/Camera.h"
#include "platform/render/Gizmos.h"
#include "platform/render/Labels.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/system/Screen.h"

namespace hayloft {
namespace {

// One renderer with what sorting and filtering need, looked up once for all cameras. The pointer
// is borrowed from the scene and is used only within Capture.
struct Shown {
    const Renderer* renderer;
    Layer layer;
    float depth;
    bool isMask;
};

void Collect(const SceneObject::Objects& objects, std::vector<Shown>& shown) {
    for (const auto& object : objects) {
        // This also skips the object's children, whatever their own state.
        if (!object->IsActive()) continue;
        for (const auto& component : object->Components()) {
            const auto* renderer = dynamic_cast<const Renderer*>(component.get());
            if (!renderer || !renderer->IsLive()) continue;
            const float depth = object->GetTransform().Position().z;
            // A depth that is not a number has no place in an order, and would break the sort in
            // Capture.
            if (std::isnan(depth)) continue;
            shown.push_back(
                {renderer, object->GetLayer(), depth, dynamic_cast<const SpriteMask*>(renderer) != nullptr});
        }
        Collect(object->Children(), shown);
    }
}

DrawList::Stencil StencilFor(const Shown& item) {
    using enum DrawList::Stencil;
    if (item.isMask) return Write;
    const MaskInteraction interaction = item.renderer->GetMaskInteraction();
    if (interaction == MaskInteraction::none) return Ignore;
    return interaction == MaskInteraction::inside ? Inside : Outside;
}

DrawList ListFor(const Rect& view) {
    // The inverse takes the view's edges to -1 and 1. For a view 20 wide around x = 5, the point
    // 15 becomes (15 - 5) / 10 = 1.
    return {Affine::From(view.Center(), 0, view.Size() / 2.0f).Inverse(), Screen::Height()};
}

}  // namespace

Frame Frame::Capture() {
    std::vector<Shown> shown;
    Collect(World::Get<Scene>().Roots(), shown);
    // Masks first, then from far to near; equal depths keep the order of the tree.
    std::ranges::stable_sort(shown, std::greater(),
                             [](const Shown& item) { return std::pair(item.isMask, item.depth); });

    Frame frame;
    for (const Camera* camera : Camera::All()) {
        DrawList& list = frame.views.emplace_back(ListFor(camera->View()));
        for (const Shown& item : shown) {
            if (!camera->Sees(item.layer)) continue;
            // Both settings stay on the list until changed, so they are set anew for every
            // renderer.
            list.SetStencil(StencilFor(item));
            list.SetOverBorder(item.renderer->IsOverBorder());
            Guarded([&] { item.renderer->Draw(list); });
        }
        if (const Gizmos* gizmos = World::Find<Gizmos>()) gizmos->Draw(*camera, list);
    }
    // Without a live camera the frame keeps its default colours and blur.
    if (const Camera* main = Camera::Main()) {
        frame.background = main->Background();
        frame.border = main->Border();
        if (const Blur* blur = main->GetComponent<Blur>()) frame.blur = blur->Strength();
    }
    if (const Labels* labels = World::Find<Labels>()) {
        // This view spans the screen from 0 to its size, so labels are placed in pixels from the
        // bottom-left corner.
        labels->Draw(frame.views.emplace_back(ListFor(Rect::Between(Vec2(0), Screen::Size()))));
    }
    return frame;
}

}  // namespace hayloft
