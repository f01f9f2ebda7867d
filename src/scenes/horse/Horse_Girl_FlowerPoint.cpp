/*
 * Flies a flower from where it was let go into one place of the bouquet, and lets it be picked
 * again. Add records both ends of the flight and runs a tween, OnAdd_Update blends position, scale
 * and angle, and OnAdd_Complete opens the flower to touch. Remove undoes the hold and frees the
 * place.
 */
#include "scenes/horse/Horse_Girl_FlowerPoint.h"

#include "platform/reflect/Type.h"
#include "platform/tween/Tween.h"
#include "puzzle/ScreenRoot.h"
#include "touch/TouchObject_Lifter.h"

namespace hayloft {
namespace {

constexpr float kFlightSecondsPerUnit = 2;

}  // namespace

void Horse_Girl_FlowerPoint::Describe(Type<Horse_Girl_FlowerPoint>& type) {
    type.Field("_transform", &Horse_Girl_FlowerPoint::_transform).OrOwn().Required();
    type.Handler("OnAdd_Start", &Horse_Girl_FlowerPoint::OnAdd_Start);
    type.Handler("OnAdd_Update", &Horse_Girl_FlowerPoint::OnAdd_Update);
    type.Handler("OnAdd_Complete", &Horse_Girl_FlowerPoint::OnAdd_Complete);
}

void Horse_Girl_FlowerPoint::Add(Horse_Flower* flower) {
    _flower = flower;
    Transform& root = flower->RootTransform();
    root.SetDepth(_transform->Position().z);
    root.SetParent(_transform);

    // Read after SetParent, because the flight is in the point's own space.
    _posFrom = root.LocalPosition();
    // The girl holds it where the finger did.
    _posTo = -flower->GetTouchObject().Lifter()->LifterTransform().LocalPosition() * _transform->LocalScale().x;
    _scaleFrom = flower->TransformScale()->Scale();
    _scaleTo = _transform->Scale();
    _angleFrom = flower->TransformPosition()->Angle();
    _angleTo = _transform->Angle();
    // A flight of 0.3 units takes 0.6 seconds.
    Tween::Value(Object(), {.time = kFlightSecondsPerUnit * glm::distance(_posFrom, _posTo),
                            .ease = TweenEase::easeOutSine,
                            .onStart = "OnAdd_Start",
                            .onUpdate = "OnAdd_Update",
                            .onComplete = "OnAdd_Complete"});
}

void Horse_Girl_FlowerPoint::OnAdd_Update(float t) {
    const float k = std::clamp(t, 0.0f, 1.0f);
    _flower->TransformPosition()->SetLocalPosition({Lerp(_posFrom, _posTo, k), 0});
    _flower->TransformScale()->SetLocalScale({Lerp(_scaleFrom, _scaleTo, k), 1});
    _flower->TransformRotation()->SetLocalAngle(Lerp(_angleFrom, _angleTo, k));
}

void Horse_Girl_FlowerPoint::OnAdd_Complete() {
    // Only now, as the release had made it untouchable, so it is not picked in flight.
    _flower->GetTouchObject().OnTouchObject_TouchDown.Add(this, &Horse_Girl_FlowerPoint::OnFlower_TouchDown);
    _flower->SetTouchable(true);
}

void Horse_Girl_FlowerPoint::Remove() {
    // Without this, a later touch elsewhere would still call the point.
    _flower->GetTouchObject().OnTouchObject_TouchDown.Remove(this);
    MoveUnderScreenRoot(_flower->RootTransform());
    _flower->TransformScale()->SetLocalScale(Vec3(1));
    _flower->TransformRotation()->SetLocalAngle(0);
    // Last, as the lines above still need it; null makes GetPoint offer the place again.
    _flower = nullptr;
}

}  // namespace hayloft
