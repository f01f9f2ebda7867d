#pragma once

#include "platform/tween/TweenFunction.h"
#include "ui/buttons/ButtonPlugin.h"

namespace hayloft {

// Lets a button swell under the finger.
class ButtonPlugin_Touch : public ButtonPlugin {
public:
    static void Describe(Type<ButtonPlugin_Touch>& type);
    void Check(ContentCheck& check) const override;

    int SkinId() const { return _skinId; }
    void OnTouch_Up() override;
    void OnTouch_Down() override;
    // From the scale that it has to the one last aimed at. `oncomplete` names a handler.
    void SetScale(float time, TweenEase easeType, std::string_view oncomplete);

protected:
    void Init_Virtual() override;

private:
    void ScaleTowards(Vec3 scale, float speed, TweenEase easeType, std::string_view oncomplete);
    void OnTouch_Update(float progress);
    void OnTouchIn_Complete() {}
    void OnTouchOut_Complete() {}

    Ref<Transform> _touchTransform;
    float _scaleKoeff = 0.1f;
    float _downSpeed = 2;
    float _upSpeed = 1;
    Vec3 _scaleStart{1};
    Vec3 _scaleFrom{1};
    Vec3 _scaleTo{1};
    bool _isTouchDown = false;
    int _skinId = -1;
    int _skinCount = 0;
};

}  // namespace hayloft
