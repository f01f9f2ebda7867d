#pragma once

#include "scenes/shared/RewardBucket.h"
#include "scenes/shared/RewardItem.h"

namespace hayloft {

class ObjectAnimator_Path;
class Puzzle_ObjectPlugin_Collision;
class Sheep_WoolItem;

// Something that the bucket has knitted.
class Sheep_BucketDress : public RewardItem {
public:
    Callback<void(Sheep_BucketDress*)> OnDress_HideComplete;

protected:
    void OnHide_Complete() override;
};

// Takes one tuft for each of its paths, knits them into a dress, and takes more once that has left.
class Sheep_Bucket : public RewardBucket {
public:
    static void Describe(Type<Sheep_Bucket>& type);

    // Reserves a way in for a tuft that is dropped there. None when it misses the bucket, or there is no room.
    ObjectAnimator_Path* GetPath(Vec3 position);
    // The tuft has arrived.
    void AddWoolItem(Sheep_WoolItem* woolItem);
    void DressCreate(float delay);
    Sheep_BucketDress* GetDress() { return PickUnseen(_dresses, _dressesHistory); }

protected:
    void init() override;
    void setCollect_Complete() override;
    void OnRotataion_Complete_Virtual() override { GetDress()->Show(); }

private:
    bool IsFull() const { return _woolItems.size() >= _paths.size(); }
    void OnDress_HideComplete();

    std::vector<Ref<ObjectAnimator_Path>> _paths;
    std::vector<Ref<Sheep_BucketDress>> _dresses;

    std::vector<Ref<ObjectAnimator_Path>> _pathsBusy;
    std::vector<Ref<Sheep_WoolItem>> _woolItems;
    std::vector<Ref<Sheep_BucketDress>> _dressesHistory;
    Ref<Puzzle_ObjectPlugin_Collision> _pluginCollision;
};

}  // namespace hayloft
