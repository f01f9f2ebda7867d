#pragma once

#include "scenes/insects/Insects_Insect.h"

namespace hayloft {

class Insects_Vegetable;

// Base of the pests. One walks to a vegetable of its row, eats one stage of it and leaves. With nothing left to eat it
// only crosses.
class Insects_Eater : public Insects_Insect {
public:
    // Enters and goes to its meal, or leaves if it has had one.
    void Move(int dir);
    // Takes a bite, or leaves when there is nothing to bite.
    void SetEat();

protected:
    explicit Insects_Eater(int bitesPerStage) : _bitesPerStage(bitesPerStage) {}

    void Play_Virtual() override;
    void Hide_Virtual() override;

    void GetHungry() { _biteCount = _bitesPerStage; }
    virtual void Leave() { Move(_dir); }

    Ref<Insects_Vegetable> _vegetableToEat;
    int _dir = 1;

private:
    void OnMoveToEat_Complete() { SetEat(); }
    void OnEat_Complete();

    const int _bitesPerStage;
    // The bites that it has yet to take.
    int _biteCount = 0;
};

// The plain pest, and the slowest to eat.
class Insects_Insect_Worm : public Insects_Eater {
public:
    Insects_Insect_Worm() : Insects_Eater(kBites) {}

private:
    static constexpr int kBites = 6;
};

}  // namespace hayloft
