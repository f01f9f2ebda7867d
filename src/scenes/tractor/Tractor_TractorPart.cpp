#include "scenes/tractor/Tractor_TractorPart.h"

#include "motion/Shakes.h"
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

void Tractor_TractorPart::OnMove_Update(float distance) {
    for (Shake_Main* shake : _shakes) {
        float progress = shake->ShakeProgress() + distance / shake->RunTime();
        while (progress > 1) progress -= 1;
        shake->UpdateManual(progress);
    }
}

void Tractor_TractorPart::EnableMasks(bool flag) {
    for (Tractor_TractorPart_Mask* mask : _masks) mask->MaskEnable(flag);
}

}  // namespace hayloft
