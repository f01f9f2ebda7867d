/*
 * Swaps a part between two sets of pictures: the sprite mask and the pictures that need it take
 * the flag, and the plain ones its opposite.
 */
#include "scenes/tractor/Tractor_TractorPart_Mask.h"

#include "platform/reflect/Type.h"

namespace hayloft {

void Tractor_TractorPart_Mask::Describe(Type<Tractor_TractorPart_Mask>& type) {
    type.Field("_spriteMask", &Tractor_TractorPart_Mask::_spriteMask).OrOwn().Required();
    type.Field("_maskingSRs", &Tractor_TractorPart_Mask::_maskingSRs);
    type.Field("_simpleSRs", &Tractor_TractorPart_Mask::_simpleSRs);
    type.Field("_isEnable", &Tractor_TractorPart_Mask::_isEnable);
}

void Tractor_TractorPart_Mask::MaskEnable(bool flag) {
    // A repeated call changes nothing, so the _isEnable loaded from content has to agree with the
    // state of the renderers there.
    if (std::exchange(_isEnable, flag) == flag) return;
    _spriteMask->SetEnabled(flag);
    for (SpriteRenderer* picture : _maskingSRs) picture->SetEnabled(flag);
    for (SpriteRenderer* picture : _simpleSRs) picture->SetEnabled(!flag);
}

}  // namespace hayloft
