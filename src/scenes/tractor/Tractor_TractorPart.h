#pragma once

#include "puzzle/Puzzle_Object.h"

namespace hayloft {

class Shake_Main;
class Tractor_TractorPart_Mask;

// A piece of the tractor. It is told of each step of a drive, and turns or bounces by the distance covered.
class Tractor_TractorPart : public Puzzle_Object {
public:
    static void Describe(Type<Tractor_TractorPart>& type);
    void Check(ContentCheck& check) const override;

    // Hide is the drive out and Show the drive back. Each is ordered, starts after its delay, and completes.
    virtual void OnHide_Complete() {}
    virtual void OnShow_Start() {}
    virtual void Hide() {}
    virtual void Show() {}
    virtual void OnShow_Complete();
    virtual void OnHide_Start() { EnableMasks(true); }

    void OnMove_Update(float distance);

protected:
    void init() override { EnableMasks(false); }

private:
    void EnableMasks(bool flag);

    std::vector<Ref<Tractor_TractorPart_Mask>> _masks;
    // The time of each is the distance of one cycle: for a wheel, its circumference.
    std::vector<Ref<Shake_Main>> _shakes;
};

}  // namespace hayloft
