#pragma once

#include "platform/scene/Component.h"

namespace hayloft {

class ButtonGeneral;

// Adds a look or a behaviour to a button, which calls its plug-ins in list order.
class ButtonPlugin : public Component {
public:
    static void Describe(Type<ButtonPlugin>& type);

    void Init(ButtonGeneral* button);
    // Each kind decides whether it honours this.
    void SetEnable(bool flag) { _isEnable = flag; }

    virtual void OnClick() {}
    // These two also come on every frame of a hold: up while the fingers are outside, down while one is inside.
    virtual void OnTouch_Up() {}
    virtual void OnTouch_Down() {}
    virtual void OnHide_Start() {}
    virtual void OnHide_Complete() {}
    virtual void OnShow_Start() {}
    virtual void OnShow_Complete() {}

protected:
    virtual void Init_Virtual() {}

    Ref<ButtonGeneral> _buttonGeneral;
    bool _isEnable = true;
};

}  // namespace hayloft
