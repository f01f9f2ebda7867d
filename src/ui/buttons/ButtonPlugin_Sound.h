#pragma once

#include "ui/buttons/ButtonPlugin.h"
#include "ui/buttons/ButtonPlugin_Skin.h"

namespace hayloft {

// Makes a button the sound switch. Its skin 0 stands for on and its skin 1 for off.
class ButtonPlugin_Sound : public ButtonPlugin {
public:
    void OnClick() override;
    void OnShow_Start() override { RefreshLook(); }

protected:
    void Init_Virtual() override;

private:
    void RefreshLook();

    Ref<ButtonPlugin_Skin> _skin;
};

}  // namespace hayloft
