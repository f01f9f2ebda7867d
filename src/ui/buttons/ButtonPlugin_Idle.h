#pragma once

#include "motion/Shake_Main.h"
#include "ui/buttons/ButtonPlugin.h"

namespace hayloft {

// Lets a shown button wiggle while no finger is on it.
class ButtonPlugin_Idle : public ButtonPlugin {
public:
    static void Describe(Type<ButtonPlugin_Idle>& type);

    // With a type, such as `&typeid(Shake_Scale)`, these reach only the shakes of exactly that class.
    void Play(const std::type_info* type = nullptr);
    void Stop(float speed, const std::type_info* type = nullptr);
    void SetParam(const std::type_info* type, const Shake_Main::Args& args);
    void SetParam(const Shake_Main::Args& args) { SetParam(nullptr, args); }

    void OnTouch_Up() override { Play(); }
    void OnTouch_Down() override { Stop(kSettleSpeed); }
    void OnHide_Start() override { Stop(kSettleSpeed); }
    void OnHide_Complete() override { Stop(0); }
    void OnShow_Complete() override { Play(); }

private:
    static constexpr float kSettleSpeed = 1;

    std::vector<Shake_Main*> ShakesOf(const std::type_info* type) const;

    std::vector<Ref<Shake_Main>> _shaker;
};

}  // namespace hayloft
