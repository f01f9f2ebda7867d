/*
 * Finds the scene's cameras, puts them in drawing order, and converts points between screen,
 * viewport and world. The found cameras are remembered for the run, and each new camera empties
 * that memory so that the next All searches again. Main and everything else that needs the cameras
 * goes through All.
 */
#include "platform/render/Camera.h"

#include "platform/reflect/Type.h"
#include "platform/scene/PerRun.h"
#include "platform/scene/Scene.h"
#include "platform/system/Screen.h"

namespace hayloft {
namespace {

// Empty when the scene has to be searched again.
PerRun<std::vector<Ref<Camera>>> known;

}  // namespace

void Camera::Describe(Type<Camera>& type) {
    type.Field("orthographicSize", &Camera::_orthographicSize);
    type.Field("layers", &Camera::_layers);
    type.Field("order", &Camera::_order);
    type.Field("background", &Camera::_background);
    type.Field("border", &Camera::_border);
}

std::vector<Camera*> Camera::All() {
    // Searching, rather than waiting for OnEnable, finds a camera for components that are created ahead of it.
    if (known->empty()) {
        for (Camera* camera : World::Get<Scene>().FindAll<Camera>()) known->emplace_back(camera);
    }
    std::vector<Camera*> cameras;
    for (Camera* camera : *known) {
        // Disabled cameras are skipped here but stay remembered, so one that is enabled again
        // needs no new search.
        if (camera && camera->IsEnabled() && camera->Object().IsActive()) cameras.push_back(camera);
    }
    // Equal orders keep the order in which the search found them, which also decides who is Main.
    std::ranges::stable_sort(cameras, {}, &Camera::_order);
    return cameras;
}

Camera* Camera::Main() {
    const std::vector<Camera*> cameras = All();
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnCreate() {
    known->clear();
}

float Camera::Aspect() const {
    return Screen::Aspect();
}

Rect Camera::View() const {
    return Rect::Around(GetTransform().Position(), ViewSize());
}

bool Camera::Sees(Layer layer) const {
    return std::ranges::find(_layers, layer) != _layers.end();
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    // The middle of the viewport, 0.5, is the camera's own position. With a view 20 wide, a
    // viewport x of 1 lies 10 units to its right.
    return GetTransform().Position() + Vec3((Vec2(viewport) - 0.5f) * ViewSize(), viewport.z);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 offset = world - GetTransform().Position();
    return {Vec2(offset) / ViewSize() + 0.5f, offset.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    // The 1 leaves z, the distance, as it is.
    return screen / Vec3(Screen::Size(), 1);
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    return viewport * Vec3(Screen::Size(), 1);
}

}  // namespace hayloft
