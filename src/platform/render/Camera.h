#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace hayloft {

// An orthographic view of some layers that fills the screen, centred on its object. It sees every depth.
// Screen points are pixels from the bottom-left corner, viewport points run from 0 to 1, and the z of both is the
// distance in front of the camera.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    // The live cameras, in the order they draw.
    static std::vector<Camera*> All();
    // The one that draws first, or none. A camera counts from the moment its object is active.
    static Camera* Main();

    // Half the view's height in the world.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    float Aspect() const;
    Vec2 ViewSize() const { return Vec2(Aspect(), 1) * (2 * _orthographicSize); }
    // The part of the world that it shows.
    Rect View() const;

    bool Sees(Layer layer) const;
    // Shows where the main camera draws nothing.
    Color Background() const { return _background; }
    // The main camera's fills a window around the picture where their shapes differ.
    Color Border() const { return _border; }

    Vec3 ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
    Vec3 WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;

protected:
    void OnCreate() override;

private:
    float _orthographicSize = 1;
    std::vector<Layer> _layers{Layer::Default};
    int _order = 0;
    Color _background{0, 0, 0, 1};
    Color _border{0, 0, 0, 1};
};

}  // namespace hayloft
