#pragma once

#include "platform/render/SpriteRenderer.h"

namespace hayloft {

// Switches a part between its plain pictures and those that need its sprite mask.
class Tractor_TractorPart_Mask : public Component {
public:
    static void Describe(Type<Tractor_TractorPart_Mask>& type);

    void Init() { MaskEnable(false); }
    void MaskEnable(bool flag);

private:
    Ref<SpriteMask> _spriteMask;
    // Shown while the mask is on, and while it is off.
    std::vector<Ref<SpriteRenderer>> _maskingSRs;
    std::vector<Ref<SpriteRenderer>> _simpleSRs;
    bool _isEnable = true;
};

}  // namespace hayloft
