/*
 * Holds the two cameras and works out the measures of the view. OnCreate fills in whatever
 * references were left unset and then publishes the instance. The measures are static and kept per
 * run, each starting from a value that means not yet measured.
 */
#include "camera/CameraController.h"

#include "platform/reflect/Type.h"
#include "platform/system/Screen.h"

namespace hayloft {
namespace {

constexpr float kViewHeight = 2;
constexpr float kSmallestView = 1e-5f;

void FillIn(CameraInfo& info) {
    // The camera comes first, because a missing transform is taken from it.
    if (!info._camera) info._camera = Camera::Main();
    if (!info._transform && info._camera) info._transform = &info._camera->GetTransform();
}

}  // namespace

void CameraInfo::Describe(Type<CameraInfo>& type) {
    type.Field("_camera", &CameraInfo::_camera);
    type.Field("_transform", &CameraInfo::_transform);
}

void CameraController::Describe(Type<CameraController>& type) {
    type.Field("_main", &CameraController::_main);
    type.Field("_ui", &CameraController::_ui);
    type.Field("_baner", &CameraController::_baner);
    type.Field("_blur", &CameraController::_blur).OrOwn();
}

Vec2 CameraController::CameraSize() {
    // A size near zero means not measured. Without a main camera it stays so, and the next call
    // tries again.
    if (glm::length(*_cameraSize) < kSmallestView) {
        if (const Camera* camera = Camera::Main()) *_cameraSize = camera->ViewSize();
    }
    return *_cameraSize;
}

Rect CameraController::SafeAres() {
    if (*_safeAres == Rect{}) {
        const Rect pixels = Screen::SafeArea();
        // On a screen 1000 pixels high the scale is 0.002, so a safe area that starts 50 pixels up
        // has y = 0.1.
        const float scale = kViewHeight / static_cast<float>(Screen::Height());
        *_safeAres = {pixels.x * scale, pixels.y * scale, pixels.width * scale, pixels.height * scale};
    }
    return *_safeAres;
}

// Ask only once a main camera exists: a zero size counts as Portrait, as a square one does, and
// that answer is kept.
CameraController::Orientation CameraController::ScreenOrientation() {
    if (*_screenOrientation == Orientation::AutoRotation) {
        const Vec2 size = CameraSize();
        *_screenOrientation = size.x > size.y ? Orientation::LandscapeLeft : Orientation::Portrait;
    }
    return *_screenOrientation;
}

void CameraController::BlurEnable(bool flag) {
    if (_blur) _blur->SetEnabled(flag);
}

void CameraController::ResetMain() {
    // The orthographic size is half the visible height.
    _main._camera->SetOrthographicSize(kViewHeight / 2);
    _main._transform->SetPositionXY(Vec2(0));
}

Vec3 CameraController::GetPosition(const CameraInfo& cameraInfo, int pivot_x, int pivot_y) {
    // For a view of 3.6 by 2, pivots 1 and -1 add (1.8, -1). The main camera's size is used for
    // the interface camera too.
    return cameraInfo._transform->Position() + Vec3(CameraSize() / 2.0f * Vec2(pivot_x, pivot_y), 0);
}

void CameraController::OnCreate() {
    FillIn(_main);
    FillIn(_ui);
    instance = this;
}

}  // namespace hayloft
