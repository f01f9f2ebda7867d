#pragma once

#include "puzzle/Puzzle_Object.h"
#include "scenes/shared/Sprout.h"

namespace hayloft {

class ObjectAnimator;
class ObjectAnimator_Point;
class Puzzle_ObjectPlugin_Food;
class Veggies_Bucket;
class Veggies_VeggiesSeed;

// Makes a vegetable come up out of its bed.
class Veggies_VeggiesGrow : public Sprout {
public:
    // Hides it until it is grown.
    void Plant() { OnGrow_Update(0); }

protected:
    void StopTweens() override {}
};

// The vegetable of one bed. It is sown, watered, grown and picked; and whether it ends in the bucket, in a mouth or on
// the ground, its bed shows a new seed.
class Veggies_Veggies : public Puzzle_Object {
public:
    static void Describe(Type<Veggies_Veggies>& type);

    // Puts it back, unseen and out of reach, and shows the seed.
    void Plant();
    void Seeds() { _isSeeds = true; }
    // Water is lost on a bed that has not been sown.
    void Watering();
    // Once it is sown and watered.
    void Grow();

protected:
    void init() override;
    void setCollect_InitComplete() override;
    void onPuzzlePlane_HideComplete() override;
    void onTouch_Down(const Touches& touches) override;
    void onTouch_UpUniversal(const Touches& touches) override;

private:
    void OnGrow_Complete();
    void OnObjectPlugin_EatingComplete() { Plant(); }
    void OnObjectPlugin_FallComplete() { Plant(); }
    void OnBucket_PointStart(ObjectAnimator_Point* point);
    void OnBucket_PathComplete();

    Ref<Veggies_VeggiesGrow> _grow;
    Ref<Veggies_VeggiesSeed> _seed;
    Ref<ObjectAnimator> _objectAnimator;
    // The one that it is riding into.
    Ref<Veggies_Bucket> _bucket;
    Ref<Puzzle_ObjectPlugin_Food> _pluginFood;
    bool _isSeeds = false;
    bool _isWatering = false;
    bool _isGrow = false;
};

// The kinds, each of which has its own way into the bucket.
class Veggies_Veggies_Cabbage : public Veggies_Veggies {};
class Veggies_Veggies_Carrot : public Veggies_Veggies {};
class Veggies_Veggies_Pumpkin : public Veggies_Veggies {};
class Veggies_Veggies_Raddish : public Veggies_Veggies {};

}  // namespace hayloft
