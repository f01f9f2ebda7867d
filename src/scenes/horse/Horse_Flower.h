#pragma once

#include "puzzle/Puzzle_Object.h"
#include "scenes/shared/Sprout.h"

namespace hayloft {

class Horse_FlowerBee;
class Object_Falling;
class ObjectAnimator;
class Puzzle_EatingPiece;
class Shake_Rotation;

// Makes a flower come up out of nothing, and leaves its object's other tweens running.
class Horse_FlowerGrow : public Sprout {
protected:
    void StopTweens() override {}
};

// Sways in the row until the child picks it: for the girl, for a horse, or to throw it away.
class Horse_Flower : public Puzzle_Object {
public:
    static void Describe(Type<Horse_Flower>& type);

    // It is gone: out of the view, or to the last bite.
    Event<actionObject> OnFlower_FallComplete;
    Event<actionObject> OnFlower_EatingComplete;

    // Makes it whole and unseen, and lets it come up after the delay.
    void Grow(float delay);
    // Lets it sway, and the bee visit it.
    void Play();

    Horse_FlowerBee& BeePoint() const { return *_beePoint; }
    // Its place in the row, which stays empty while it is elsewhere.
    int PosId() const { return _posId; }
    void SetPositionId(int posId) { _posId = posId; }

protected:
    void init() override;
    void onTouch_Down(const Touches& touches) override;
    void onTouch_UpUniversal(const Touches& touches) override;

private:
    bool IsEatenUp() const;
    bool GiveToGirl();
    void OnGrow_Complete();
    void OnFall_Complete() { OnFlower_FallComplete(this); }
    void OnEatingPiece_EatComplete();

    Ref<Horse_FlowerBee> _beePoint;
    Ref<Horse_FlowerGrow> _grow;
    Ref<ObjectAnimator> _objectAnimator;
    Ref<Shake_Rotation> _shakeRotation;
    Ref<Object_Falling> _falling;
    std::vector<Ref<Puzzle_EatingPiece>> _eatingPieces;
    // The girl takes it until a part has been eaten up.
    bool _canKeep = true;
    int _posId = 0;
};

}  // namespace hayloft
