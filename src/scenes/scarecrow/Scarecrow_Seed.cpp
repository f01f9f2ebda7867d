/*
 * Carries a pooled seed from the finger that drags it to one of two ends. On release the bucket is
 * asked first: a seed it accepts follows the bucket's path, and a refused one is thrown. Both ways
 * finish in SetPool, so the seed can be handed out again.
 */
#include "scenes/scarecrow/Scarecrow_Seed.h"

#include "motion/ObjectAnimator.h"
#include "motion/ObjectSize.h"
#include "motion/ObjectTransformer.h"
#include "motion/Object_Falling.h"
#include "platform/reflect/Type.h"
#include "scenes/scarecrow/Scarecrow_Bucket.h"
#include "touch/TouchController.h"

namespace hayloft {

void Scarecrow_Seed::Describe(Type<Scarecrow_Seed>& type) {
    type.Base<ObjectPoolItem>();
    type.Field("_seedId", &Scarecrow_Seed::_seedId);
    type.Field("_bucket", &Scarecrow_Seed::_bucket).Required();
    type.Field("_touchObject", &Scarecrow_Seed::_touchObject).OrOwn().Required();
    type.Field("_falling", &Scarecrow_Seed::_falling).OrOwn().Required();
    type.Field("_objectAnimator", &Scarecrow_Seed::_objectAnimator).OrOwn().Required();
    type.Field("_objectTransformer", &Scarecrow_Seed::_objectTransformer).OrOwn().Required();
    type.Field("_objectSize", &Scarecrow_Seed::_objectSize).OrOwn().Required();
}

void Scarecrow_Seed::AddObjectWithTouch(const Touches& touches) {
    TouchController::instance->AddObjectWithTouch(_touchObject, touches);
}

void Scarecrow_Seed::OnTouch_UpUniversal(TouchObject*, const Touches&) {
    if (_bucket->SeedAddCheck(*this)) {
        // Touch goes off for the ride, so that no finger can drag the seed from its path.
        _touchObject->SetTouchable(false);
        _objectAnimator->Play(_bucket->Path(), {this, &Scarecrow_Seed::OnBucketAdd_Complete});
    } else {
        Throw(*_touchObject, *_falling, {this, &Scarecrow_Seed::OnFalling_Complete});
    }
}

void Scarecrow_Seed::InitPool_Virtual() {
    _falling->Init(_objectSize);
    // The transformer gets its transform before the animator is given the transformer.
    _objectTransformer->Init(_transform);
    _objectAnimator->Init(_objectTransformer);
}

void Scarecrow_Seed::SetPool_Virtual() {
    _transform->SetLocalAngle(0);
    // A ride into the bucket left touch off, so it has to be turned on again for the next use.
    _touchObject->SetTouchable(true);
}

void Scarecrow_Seed::OnBucketAdd_Complete(ObjectAnimator_Path*) {
    // The bucket hears of the seed's kind at the end of the path, before the seed goes back.
    _bucket->SeedAddComplete(_seedId);
    SetPool();
}

}  // namespace hayloft
