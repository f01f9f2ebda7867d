#include "scenes/tractor/Tractor_TractorPart.h"

#include <cmath>

#include "motion/Shakes.h"
#include "platform/content/ContentCheck.h"
#include "platform/reflect/Type.h"
#include "scenes/tractor/Tractor_TractorPart_Mask.h"

namespace hayloft {

void Tractor_TractorPart::Describe(Type<Tractor_TractorPart>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_masks", &Tractor_TractorPart::_masks);
    type.Field("_shakes", &Tractor_TractorPart::_shakes);
}

void Tractor_TractorPart::OnShow_Complete() {
    constexpr float kSettleSpeed = 1;
    // The springs come to rest, and the wheels stay as they are.
    for (Shake_Main* shake : _shakes) {
        if (typeid(*shake) == typeid(Shake_Position)) shake->Stop(kSettleSpeed);
    }
}

void Tractor_TractorPart::Check(ContentCheck& check) const {
    Puzzle_Object::Check(check);
    for (const Shake_Main* shake : _shakes) {
        check.Require(shake != nullptr, "_shakes", "has an empty entry");
        check.Require(shake->RunTime() > 0, "_shakes", "needs a time for each shake, the distance of one cycle");
    }
}

void Tractor_TractorPart::OnMove_Update(float distance) {
    for (Shake_Main* shake : _shakes) {
        // A shake that was given no time has no cycle to go round.
        if (shake->RunTime() <= 0) continue;
        float progress = shake->ShakeProgress() + distance / shake->RunTime();
        // Whole cycles are taken off at once, and a progress of exactly 1 is kept, as one by one would.
        if (progress > 1) progress -= std::ceil(progress - 1);
        shake->UpdateManual(progress);
    }
}

void Tractor_TractorPart::EnableMasks(bool flag) {
    for (Tractor_TractorPart_Mask* mask : _masks) mask->MaskEnable(flag);
}

}  // namespace hayloft
