#pragma once

#include "platform/core/Callback.h"
#include "platform/scene/Component.h"

namespace hayloft {

class ExtPaticleSystem;
class LevelComplete_Item;
class Shake_Rotation;

// The look of a falling item and its answer to a tap. This base just vanishes.
class LevelComplete_ItemSkin : public Component {
public:
    void Init(LevelComplete_Item* item, Action onHideComplete);
    void OnTouch_Down() { onTouch_Down(); }

protected:
    virtual void onTouch_Down() { OnHide_Complete(); }
    virtual void init() {}

    void OnHide_Complete() { _onHideComplete.Take()(); }
    // Rocks widely, first to the side of `sign`.
    static void Swing(Shake_Rotation& shake, int sign);
    // Rings the bell and leaves nothing but the particles; when they are gone, so is the item.
    void Burst(Shake_Rotation& shake, ExtPaticleSystem& particles);

private:
    Action _onHideComplete;
    Ref<LevelComplete_Item> _item;
};

}  // namespace hayloft
