#pragma once

#include "scenes/tractor/Tractor_TractorTruck.h"

namespace hayloft {

class ObjectAnimation;

// Carries the parts that the child puts together. Once it is whole, it takes each load out of the view and comes back
// for the next.
class Tractor_Tractor : public Puzzle_Object {
public:
    static void Describe(Type<Tractor_Tractor>& type);

    // Drives out, if it is whole and loaded.
    void Hide();
    // Drives back.
    void Show();

protected:
    void init() override;
    // It stands from the start, but counts as placed only when all its parts are.
    void setCollect_InitComplete() override { _isCollectComplete = false; }

private:
    void TellParts(void (Tractor_TractorPart::*step)()) const;
    void OnPart_CollectComplete();
    void OnTruck_CollectComplete() { Hide(); }
    void OnHide_Start();
    void OnHide_Complete();
    void OnShow_Start();
    void OnShow_Complete();
    void OnAnimationPosition_Update();

    Ref<ObjectAnimation> _objectAnimation;
    Ref<Tractor_TractorTruck> _truck;
    std::vector<Ref<Tractor_TractorPart>> _parts;
    // Where it was at the drive's previous step.
    Vec2 _posPrev{0};
};

}  // namespace hayloft
