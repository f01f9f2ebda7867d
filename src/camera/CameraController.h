#pragma once

#include "platform/render/Blur.h"
#include "platform/render/Camera.h"
#include "platform/scene/PerRun.h"
#include "platform/scene/Transform.h"

namespace hayloft {

// A camera and the transform that places it.
struct CameraInfo {
    static void Describe(Type<CameraInfo>& type);

    Ref<Camera> _camera;
    Ref<Transform> _transform;
};

// Gives everyone the game camera, the interface camera and the measures of the view.
class CameraController : public Component {
public:
    enum class Orientation { Portrait = 1, LandscapeLeft = 3, AutoRotation = 5 };

    static void Describe(Type<CameraController>& type);

    static inline Ref<CameraController> instance;

    // These three are worked out when first asked for, and then hold for the run.
    // The width and height of the visible world.
    static Vec2 CameraSize();
    // How far the left and right edges of the view lie from its middle.
    static float HalfViewWidth() { return CameraSize().x / 2; }
    // What no notch covers, from the screen's bottom-left corner, in units of which the screen is two high.
    static Rect SafeAres();
    static Orientation ScreenOrientation();

    Camera* Main() const { return _main._camera; }
    Camera* UI() const { return _ui._camera; }
    Transform* MainTransform() const { return _main._transform; }
    Transform* UITransform() const { return _ui._transform; }

    void BlurEnable(bool flag);
    // Puts the game camera back at the origin, two units high.
    void ResetMain();

    // A pivot is -1, 0 or 1: the left or bottom edge of the view, its centre, its right or top edge.
    Vec3 GetMainPosition(int pivot_x, int pivot_y) const { return GetPosition(_main, pivot_x, pivot_y); }
    Vec3 GetUIPosition(int pivot_x, int pivot_y) const { return GetPosition(_ui, pivot_x, pivot_y); }
    static Vec3 GetPosition(const CameraInfo& cameraInfo, int pivot_x, int pivot_y);

protected:
    void OnCreate() override;

private:
    static inline PerRun<Vec2> _cameraSize{Vec2(0)};
    static inline PerRun<Rect> _safeAres;
    static inline PerRun<Orientation> _screenOrientation{Orientation::AutoRotation};

    CameraInfo _main;
    CameraInfo _ui;
    Ref<SceneObject> _baner;
    Ref<Blur> _blur;
};

}  // namespace hayloft
