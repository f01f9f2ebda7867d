/*
 * Plays a burst by hiding its grains in random order, then returns the burst to its pool, which
 * tells the bucket through OnBucketSeed_AddComplete.
 */
#include "scenes/scarecrow/Scarecrow_BucketSeed.h"

#include "common/Helper.h"
#include "platform/reflect/Type.h"

namespace hayloft {
namespace {

// Seconds from one grain's fall to the next one's.
constexpr float kGrainInterval = 0.025f;

}  // namespace

void Scarecrow_BucketSeed_Anim::Describe(Type<Scarecrow_BucketSeed_Anim>& type) {
    type.Field("_objectAnimation", &Scarecrow_BucketSeed_Anim::_objectAnimation).OrOwn().Required();
}

void Scarecrow_BucketSeed_Anim::Init() {
    _objectAnimation->Init();
    _objectAnimation->SetShow();
}

void Scarecrow_BucketSeed_Anim::Play(float delay, ObjectAnimation::actionObjectAnimation onActionComplete) {
    _objectAnimation->SetParam(VISIBLE_STATE::hide, delay);
    _objectAnimation->Hide(std::move(onActionComplete));
}

void Scarecrow_BucketSeed::Describe(Type<Scarecrow_BucketSeed>& type) {
    type.Base<ObjectPoolItem>();
    type.Field("_anims", &Scarecrow_BucketSeed::_anims).Required();
}

void Scarecrow_BucketSeed::Add() {
    // Shuffles a copy, so the list itself keeps its order.
    auto shuffled = _anims;
    Helper::SortListRnd(shuffled);
    for (float turn = 0; Scarecrow_BucketSeed_Anim * grain : shuffled) {
        // The delays are 0, 0.025, 0.05 and so on.
        grain->Play(kGrainInterval * turn++, {this, &Scarecrow_BucketSeed::OnAdd_Complete});
    }
}

void Scarecrow_BucketSeed::InitPool_Virtual() {
    // A reused burst comes back with its grains hidden, so they are shown again here.
    for (Scarecrow_BucketSeed_Anim* grain : _anims) grain->Init();
}

void Scarecrow_BucketSeed::OnAdd_Complete(ObjectAnimation*) {
    // Runs after each grain, but the burst ends only when none is left showing.
    if (std::ranges::all_of(_anims, &Scarecrow_BucketSeed_Anim::IsHidden)) SetPool();
}

}  // namespace hayloft
