#pragma once

#include "puzzle/Puzzle_Object.h"
#include "scenes/shared/Sprout.h"

namespace hayloft {

class Object_Falling;
class Puzzle_EatingPiece;
class Shake_Rotation;

// Makes a flower come up out of nothing.
class Cow_FlowerGrow : public Sprout {};

// Sways until the child picks it, and grows again in its place once it has been eaten up or thrown away.
class Cow_Flower : public Puzzle_Object {
public:
    static void Describe(Type<Cow_Flower>& type);

    // Puts it back, whole and unseen, and lets it come up after the delay.
    void Grow(float delay);
    // Lets it sway, ready to be picked.
    void Play();

protected:
    void init() override;
    void setCollect_Complete() override { Play(); }
    void onTouch_Down(const Touches& touches) override;
    void onTouch_UpUniversal(const Touches& touches) override;

private:
    void OnEatingPiece_EatComplete();
    void OnEat_Complete();
    void OnFall_Complete();
    void OnGrow_Complete() { Play(); }

    Ref<Cow_FlowerGrow> _grow;
    Ref<Shake_Rotation> _shakeRotation;
    Ref<Object_Falling> _falling;
    std::vector<Ref<Puzzle_EatingPiece>> _eatingPieces;
    bool _isEatComplete = false;
};

}  // namespace hayloft
