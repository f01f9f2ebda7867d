#pragma once

#include "scenes/shared/RewardBucket.h"

namespace hayloft {

class Collider2D;
class ObjectAnimator_Path;
class ObjectPool;
class Scarecrow_Bucket_Product;
class Scarecrow_BucketSeed;
class Scarecrow_BucketSeedshill;
class Scarecrow_Seed;

// Takes the seeds that are dropped into it, and turns a full hill of them into something good to eat.
class Scarecrow_Bucket : public RewardBucket {
public:
    static void Describe(Type<Scarecrow_Bucket>& type);

    // Whether it takes a seed that is let go where it is now.
    bool SeedAddCheck(const Scarecrow_Seed& seed) const;
    // A seed of that kind has come to the end of the path.
    void SeedAddComplete(int seedId);
    ObjectAnimator_Path* Path() const { return _path; }

    // Spins for a product, if the hill is full and the last grain has settled.
    void ProductCreate();
    Scarecrow_Bucket_Product* GetProduct();

protected:
    void init() override;
    void setCollect_Complete() override;
    void OnRotataion_Update(float z) override;
    void OnRotataion_Complete_Virtual() override;

private:
    void OnBucketSeed_AddComplete(Scarecrow_BucketSeed* burst);
    void OnBucketSeedshill_AddComplete() {}
    void OnProduct_HideComplete(Scarecrow_Bucket_Product*) {}

    Ref<Collider2D> _colliderArea;
    Ref<Transform> _containerSeeds;
    Ref<Scarecrow_BucketSeedshill> _seedshill;
    Ref<ObjectAnimator_Path> _path;
    // Of bursts, with a template for each kind of seed.
    Ref<ObjectPool> _poolSeeds;
    std::vector<Ref<Scarecrow_Bucket_Product>> _products;
    std::vector<Ref<Scarecrow_Bucket_Product>> _productsHistory;
    // The bursts that still run, the oldest first.
    std::vector<Ref<Scarecrow_BucketSeed>> _bucketSeeds;
};

}  // namespace hayloft
