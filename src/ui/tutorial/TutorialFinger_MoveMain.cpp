/*
 * Ties a mover to its finger and turns scene points into positions where the finger can be put.
 */
#include "ui/tutorial/TutorialFinger_MoveMain.h"

#include "platform/render/Camera.h"
#include "ui/tutorial/TutorialFinger.h"

namespace hayloft {

void TutorialFinger_MoveMain::Init(TutorialFinger& finger) {
    _finger = &finger;
    _transform = finger.MovedTransform();
    Init_Virtual();
}

Vec3 TutorialFinger_MoveMain::GetPointPos(const Transform* point) const {
    if (!point) return _transform->Position();
    Vec3 position = point->Position();
    if (point->Object().GetLayer() != Layer::UI) {
        const Ref<Camera> camera = Camera::Main();
        // Undoes the camera's place and zoom: a point 5 units right of the camera at an
        // orthographic size of 10 gets x = 0.5. Points on the UI layer skip this.
        position = camera->GetTransform().InverseTransformPoint(position) / camera->OrthographicSize();
    }
    return {Vec2(position), _transform->Position().z};
}

}  // namespace hayloft
