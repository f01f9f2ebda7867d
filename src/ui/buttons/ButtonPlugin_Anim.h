#pragma once

#include "platform/skeleton/SkeletonAnimation.h"
#include "ui/buttons/ButtonPlugin.h"

namespace hayloft {

// A puppet on a button: idles, and answers a click with one of its tap animations.
class ButtonPlugin_Anim : public ButtonPlugin {
public:
    static void Describe(Type<ButtonPlugin_Anim>& type);

    void OnClick() override;
    // A random one; the empty text for an empty list.
    static std::string GetAnim(const std::vector<std::string>& anims);

protected:
    void Init_Virtual() override;

private:
    Ref<SkeletonAnimation> _skeletonAnimation;
    std::vector<std::string> _idls;
    std::vector<std::string> _taps;
};

}  // namespace hayloft
