#pragma once

#include "motion/Object_JellyExt.h"
#include "ui/buttons/ButtonPlugin.h"

namespace hayloft {

// Lets a shown button wobble for attention while no finger is on it.
class ButtonPlugin_Notification : public ButtonPlugin {
public:
    static void Describe(Type<ButtonPlugin_Notification>& type);

    void OnTouch_Up() override { _jellyExt->Play(); }
    void OnTouch_Down() override { _jellyExt->Stop(); }
    void OnHide_Complete() override { _jellyExt->Stop(); }
    void OnShow_Complete() override { _jellyExt->Play(); }

private:
    Ref<Object_JellyExt> _jellyExt;
};

}  // namespace hayloft
