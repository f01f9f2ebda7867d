#include "motion/Object_Falling.h"

#include "audio/AudioController.h"
#include "camera/CameraController.h"
#include "platform/reflect/Type.h"
#include "platform/scene/Random.h"
#include "touch/TouchObject.h"

namespace hayloft {
namespace {

// A throw with less sideways speed than this spins as if it had one from the range.
constexpr float kLeastSideSpeed = 0.25f;
constexpr Vec2 kStandInSideSpeed{1, 3};

}  // namespace

void Object_Falling::Describe(Type<Object_Falling>& type) {
    type.Field("_transform", &Object_Falling::_transform).OrOwn();
    type.Field("_rigidbody2D", &Object_Falling::_rigidbody2D).OrOwn().Required();
    type.Field("_isUpdateCalcOS", &Object_Falling::_isUpdateCalcOS);
    type.Field("_kForce", &Object_Falling::_kForce);
    type.Field("_kTorque", &Object_Falling::_kTorque);
}

void Object_Falling::Init(ObjectSize* objectSize) {
    _rigidbody2D->SetSimulated(true);
    _objectSize = objectSize;
    Stop();
}

void Object_Falling::Play(Vec2 velocity, Action onActionComplete) {
    _onActionComplete = std::move(onActionComplete);
    _isFall = true;
    _rigidbody2D->SetBodyType(Rigidbody2D::BodyType::Dynamic);
    _rigidbody2D->AddForce(_kForce * velocity);

    if (std::abs(velocity.x) < kLeastSideSpeed) velocity.x = Sign(velocity.x) * Random::Range(kStandInSideSpeed);
    _rigidbody2D->AddTorque(Sign(velocity.x) * glm::length(velocity) * _kTorque);
    AudioController::Instance().PlaySound(SOUND_TYPE::Common_fall);
}

void Object_Falling::Stop() {
    _rigidbody2D->SetBodyType(Rigidbody2D::BodyType::Kinematic);
    _rigidbody2D->SetVelocity({0, 0});
    _rigidbody2D->SetAngularVelocity(0);
}

void Object_Falling::OnFall_Complete() {
    _isFall = false;
    Stop();
    _onActionComplete.Take()();
}

void Object_Falling::OnFrame() {
    if (!_isFall) return;
    if (_isUpdateCalcOS) _objectSize->ReInit();
    if (HasLeftView()) OnFall_Complete();
}

bool Object_Falling::HasLeftView() const {
    const Rect view =
        Rect::Around(CameraController::instance->MainTransform()->Position(), CameraController::CameraSize());
    return !view.Overlaps(_objectSize->GetObjectRect());
}

void Throw(TouchObject& thing, Object_Falling& falling, Action onGone) {
    thing.SetTouchable(false);
    falling.Play(thing.GetShiftVelocity(), std::move(onGone));
}

}  // namespace hayloft
