#pragma once

#include "platform/scene/Component.h"

namespace hayloft {

class SpriteRenderer;

// One mud spot on a pig. It holds from 0 to 1 unit of dirt, and its picture fades after that amount.
class Pig_PigMud : public Component {
public:
    static void Describe(Type<Pig_PigMud>& type);

    void Init() { Clear(); }
    void Clear();
    // Adds dirt, or takes it away. Gives the part of the amount that the spot had no room or no dirt for.
    float Change(float amount);
    float NeedVal() const { return _needVal; }

private:
    void OnFrame() override;
    void OnDirty_Update();

    Ref<SpriteRenderer> _spriteRenderer;
    float _speedUpdate = 4;
    // What shows, and what it is on its way to.
    float _curVal = 0;
    float _needVal = 0;
};

}  // namespace hayloft
