/*
 * Uses _vegetableToEat as the state of a visit: while it is null, Move enters and picks a meal,
 * and once it is set, Move clears it and crosses.
 */
#include "scenes/insects/Insects_Eater.h"

#include "common/Helper.h"
#include "motion/Object_Jelly.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_SkeletonAnim.h"
#include "scenes/insects/Insects_InsectRow.h"

namespace hayloft {

void Insects_Eater::Play_Virtual() {
    GetHungry();
    _dir = Helper::GetSignRnd();
    Move(_dir);
}

void Insects_Eater::Hide_Virtual() {
    // A pest can hide with its meal still set, and the next Move would then take it for one that
    // has eaten.
    _vegetableToEat = nullptr;
}

void Insects_Eater::Move(int dir) {
    if (_vegetableToEat) {
        _vegetableToEat = nullptr;
    } else {
        EnterFrom(dir);
        _vegetableToEat = _row->GetRndVegetable();
    }

    if (!_vegetableToEat) {
        Cross(dir);
        return;
    }
    Vec3 meal = _transform->Position();
    meal.x = _vegetableToEat->GetEatingPosX();
    RunTo(meal, 0, {this, &Insects_Eater::OnMoveToEat_Complete});
}

void Insects_Eater::SetEat() {
    if (!_vegetableToEat || _vegetableToEat->IsEatingComplete()) {
        Leave();
        return;
    }
    _pluginSkeleton->Stop();
    _pluginSkeleton->Play({this, &Insects_Eater::OnEat_Complete}, {"eat"});
}

void Insects_Eater::OnEat_Complete() {
    // With 6 bites, five callbacks shake the vegetable and bite again; the sixth eats the stage
    // and leaves.
    if (--_biteCount > 0) {
        _vegetableToEat->Jelly()->Play();
        SetEat();
    } else {
        _vegetableToEat->SetEat();
        Leave();
    }
}

}  // namespace hayloft
