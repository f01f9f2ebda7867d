#pragma once

#include <vector>

#include "motion/ObjectAnimator_Point.h"

namespace hayloft {

// The legs of a journey, in order. Its cursor is shared, so each traveller takes it back before asking for a leg.
class ObjectAnimator_Path : public Component {
public:
    static void Describe(Type<ObjectAnimator_Path>& type);

    void Begin() { _curPoint = 0; }
    void Resume(int legsBegun) { _curPoint = legsBegun; }
    // None after the last.
    ObjectAnimator_Point* Next();

    const std::vector<Ref<ObjectAnimator_Point>>& Points() const { return _points; }

private:
    std::vector<Ref<ObjectAnimator_Point>> _points;
    int _curPoint = 0;
};

}  // namespace hayloft
