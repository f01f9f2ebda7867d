/*
 * Brings a flower home when it has been eaten up or has fallen: its root goes back under the pool
 * item with its position, angle and scale reset.
 */
#include "scenes/horse/Horse_FlowerPool.h"

#include "platform/reflect/Type.h"

namespace hayloft {

void Horse_FlowerPool::Describe(Type<Horse_FlowerPool>& type) {
    type.Base<ObjectPoolItem>();
    type.Field("_flower", &Horse_FlowerPool::_flower).Required();
}

void Horse_FlowerPool::InitPool_Virtual() {
    _flower->OnFlower_EatingComplete.Add(this, &Horse_FlowerPool::OnComplete);
    _flower->OnFlower_FallComplete.Add(this, &Horse_FlowerPool::OnComplete);
}

void Horse_FlowerPool::OnComplete() {
    Transform& flower = _flower->RootTransform();
    flower.SetParent(_transform);
    flower.SetLocalPosition(Vec3(0));
    flower.SetLocalAngle(0);
    flower.SetLocalScale(Vec3(1));
    // Paired with InitPool_Virtual, so the item leaves no subscription on a parked flower.
    _flower->OnFlower_EatingComplete.Remove(this);
    _flower->OnFlower_FallComplete.Remove(this);
    SetPool();
}

}  // namespace hayloft
