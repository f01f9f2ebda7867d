/*
 * Gathers tufts until there is one for each path, then spins and shows a dress. GetPath reserves
 * on the drop and AddWoolItem counts on arrival, so the two lists differ while tufts are on their
 * way.
 */
#include "scenes/sheep/Sheep_Bucket.h"

#include "motion/ObjectAnimator_Path.h"
#include "motion/Object_Jelly.h"
#include "platform/reflect/Type.h"
#include "puzzle/eating/Puzzle_ObjectPlugin_Collision.h"
#include "scenes/sheep/Sheep_WoolItem.h"

namespace hayloft {
namespace {

// From the last tuft's arrival to the spin.
constexpr float kKnitDelay = 1;
constexpr float kTuftFadeTime = 1;

}  // namespace

void Sheep_BucketDress::OnHide_Complete() {
    // The base puts the dress back at rest before the bucket is told to accept wool again.
    RewardItem::OnHide_Complete();
    OnDress_HideComplete(this);
}

void Sheep_Bucket::Describe(Type<Sheep_Bucket>& type) {
    type.Base<RewardBucket>();
    type.Field("_paths", &Sheep_Bucket::_paths).Required();
    type.Field("_dresses", &Sheep_Bucket::_dresses).Required();
}

void Sheep_Bucket::init() {
    _pluginCollision = GetPlugin<Puzzle_ObjectPlugin_Collision>();
}

void Sheep_Bucket::setCollect_Complete() {
    for (Sheep_BucketDress* dress : _dresses) {
        dress->OnDress_HideComplete = {this, &Sheep_Bucket::OnDress_HideComplete};
        dress->Init();
    }
}

ObjectAnimator_Path* Sheep_Bucket::GetPath(Vec3 position) {
    // With three paths, two tufts inside and one on its way, the bucket is not full but has no
    // path left. PickUnused needs a free candidate, so this check comes first.
    if (_pathsBusy.size() >= _paths.size() || IsFull() || !_pluginCollision->RaycastCheck(position, 0)) return nullptr;
    return PickUnused(_paths, _pathsBusy);
}

void Sheep_Bucket::AddWoolItem(Sheep_WoolItem* woolItem) {
    _jelly->Play();
    _woolItems.emplace_back(woolItem);
    if (IsFull()) DressCreate(kKnitDelay);
}

void Sheep_Bucket::DressCreate(float delay) {
    for (Sheep_WoolItem* woolItem : _woolItems) woolItem->Hide(kTuftFadeTime, delay);
    Spin(delay);
}

void Sheep_Bucket::OnDress_HideComplete() {
    _pathsBusy.clear();
    _woolItems.clear();
}

}  // namespace hayloft
