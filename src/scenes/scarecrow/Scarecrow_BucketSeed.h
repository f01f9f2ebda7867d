#pragma once

#include "common/ObjectPoolItem.h"
#include "motion/ObjectAnimation.h"

namespace hayloft {

// One grain of a burst.
class Scarecrow_BucketSeed_Anim : public Component {
public:
    static void Describe(Type<Scarecrow_BucketSeed_Anim>& type);

    // Shows it at once.
    void Init();
    // Hides it after the delay.
    void Play(float delay, ObjectAnimation::actionObjectAnimation onActionComplete);
    bool IsHidden() const { return _objectAnimation->AnimationState() == ANIMATION_STATE::hide; }

private:
    Ref<ObjectAnimation> _objectAnimation;
};

// The handful of grains that a seed bursts into over the bucket. They vanish into it one after the other.
class Scarecrow_BucketSeed : public ObjectPoolItem {
public:
    static void Describe(Type<Scarecrow_BucketSeed>& type);

    // The last grain is gone, and the burst goes back to its pool.
    Callback<void(Scarecrow_BucketSeed*)> OnBucketSeed_AddComplete;

    void Add();

protected:
    void InitPool_Virtual() override;
    void SetPool_Virtual() override { OnBucketSeed_AddComplete(this); }

private:
    void OnAdd_Complete(ObjectAnimation*);

    std::vector<Ref<Scarecrow_BucketSeed_Anim>> _anims;
};

}  // namespace hayloft
