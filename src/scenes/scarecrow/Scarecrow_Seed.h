#pragma once

#include "common/ObjectPoolItem.h"
#include "touch/ITouchObject.h"

namespace hayloft {

class Object_Falling;
class ObjectAnimator;
class ObjectAnimator_Path;
class ObjectSize;
class ObjectTransformer;
class Scarecrow_Bucket;

// A seed in the child's hand. Let go, it rides into the bucket or falls out of the picture.
class Scarecrow_Seed : public ObjectPoolItem, public ITouchObject_Up {
public:
    // The kinds, as indices of a pool's templates.
    static constexpr int kGrain = 0;
    static constexpr int kSunflowerSeed = 1;

    static void Describe(Type<Scarecrow_Seed>& type);

    // Lets fingers that are down already drag it.
    void AddObjectWithTouch(const Touches& touches);

    void OnTouch_UpUniversal(TouchObject*, const Touches&) override;

protected:
    void InitPool_Virtual() override;
    void SetPool_Virtual() override;

private:
    void OnBucketAdd_Complete(ObjectAnimator_Path*);
    void OnFalling_Complete() { SetPool(); }

    int _seedId = kGrain;
    Ref<Scarecrow_Bucket> _bucket;
    Ref<TouchObject> _touchObject;
    Ref<Object_Falling> _falling;
    Ref<ObjectAnimator> _objectAnimator;
    Ref<ObjectTransformer> _objectTransformer;
    Ref<ObjectSize> _objectSize;
};

}  // namespace hayloft
