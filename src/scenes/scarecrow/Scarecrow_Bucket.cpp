/*
 * Takes a dropped seed through to a finished product. SeedAddComplete raises the hill and starts a
 * burst of grains; when a burst ends the bucket wobbles, and after the wobble ProductCreate may
 * start the spin. The spin empties the hill as it turns, and its end resets the count and shows a
 * product.
 */
#include "scenes/scarecrow/Scarecrow_Bucket.h"

#include "common/ObjectPool.h"
#include "motion/ObjectAnimator_Path.h"
#include "motion/ObjectAnimator_Point.h"
#include "motion/Object_Jelly.h"
#include "platform/physics/Collider2D.h"
#include "platform/reflect/Type.h"
#include "scenes/scarecrow/Scarecrow_BucketSeed.h"
#include "scenes/scarecrow/Scarecrow_BucketSeedshill.h"
#include "scenes/scarecrow/Scarecrow_Bucket_Product.h"
#include "scenes/scarecrow/Scarecrow_Seed.h"

namespace hayloft {
namespace {

// How much nearer each burst lies than the one before.
constexpr float kBurstDepth = 0.01f;

}  // namespace

void Scarecrow_Bucket::Describe(Type<Scarecrow_Bucket>& type) {
    type.Base<RewardBucket>();
    type.Field("_colliderArea", &Scarecrow_Bucket::_colliderArea).Required();
    type.Field("_containerSeeds", &Scarecrow_Bucket::_containerSeeds).Required();
    type.Field("_seedshill", &Scarecrow_Bucket::_seedshill).Required();
    type.Field("_path", &Scarecrow_Bucket::_path).Required();
    type.Field("_poolSeeds", &Scarecrow_Bucket::_poolSeeds).Required();
    type.Field("_products", &Scarecrow_Bucket::_products).Required();
}

bool Scarecrow_Bucket::SeedAddCheck(const Scarecrow_Seed& seed) const {
    // A full hill refuses seeds, which also holds during the spin, as the count is reset only at
    // its end.
    if (!_isCollectComplete || _seedshill->IsFull()) return false;
    return _colliderArea->Bounds().Contains(seed.GetTransform().Position());
}

void Scarecrow_Bucket::SeedAddComplete(int seedId) {
    _seedshill->Add();

    auto* burst = _poolSeeds->Get<Scarecrow_BucketSeed>(seedId);
    burst->OnBucketSeed_AddComplete = {this, &Scarecrow_Bucket::OnBucketSeed_AddComplete};
    burst->GetTransform().SetParent(_containerSeeds);
    burst->GetTransform().SetPosition(_path->Points().front()->Marker()->Position());
    _bucketSeeds.emplace_back(burst);
    // All running bursts are layered afresh, since finished ones leave the list: the oldest lies
    // at 0, the next at -0.01, then -0.02.
    for (float layer = 0; Scarecrow_BucketSeed * running : _bucketSeeds) {
        Transform& transform = running->GetTransform();
        transform.SetLocalPosition({Vec2(transform.LocalPosition()), -kBurstDepth * layer++});
    }
    // Started last, when the burst is in the list and has its callback, because its end removes it
    // from there.
    burst->Add();
}

void Scarecrow_Bucket::ProductCreate() {
    // With two bursts still running on a full hill, the first to end leaves one in the list and
    // nothing spins; the second empties it.
    if (_bucketSeeds.empty() && _seedshill->IsFull()) Spin(0);
}

Scarecrow_Bucket_Product* Scarecrow_Bucket::GetProduct() {
    return PickUnseen(_products, _productsHistory);
}

void Scarecrow_Bucket::init() {
    _seedshill->OnBucketSeedshill_AddComplete = {this, &Scarecrow_Bucket::OnBucketSeedshill_AddComplete};
    _seedshill->Init();
}

void Scarecrow_Bucket::setCollect_Complete() {
    SetTouchable(true);
    for (Scarecrow_Bucket_Product* product : _products) {
        product->OnProduct_HideComplete = {this, &Scarecrow_Bucket::OnProduct_HideComplete};
        product->Init();
    }
}

void Scarecrow_Bucket::OnRotataion_Update(float z) {
    RewardBucket::OnRotataion_Update(z);
    // The hill sinks with the turn: full at z = 0, half at -kFullTurn / 2, empty at -kFullTurn.
    _seedshill->SetHeight((z + kFullTurn) / kFullTurn);
}

void Scarecrow_Bucket::OnRotataion_Complete_Virtual() {
    _seedshill->Reset();
    GetProduct()->Show();
}

void Scarecrow_Bucket::OnBucketSeed_AddComplete(Scarecrow_BucketSeed* burst) {
    std::erase(_bucketSeeds, burst);
    _jelly->Play({this, &Scarecrow_Bucket::ProductCreate});
}

}  // namespace hayloft
