#pragma once

#include "platform/core/Callback.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenFunction.h"

namespace hayloft {

// Opens and closes the two blades. They are drawn half open, so that they meet at an angle of -_angleMax.
class Sheep_ScissorsAnim : public Component {
public:
    static void Describe(Type<Sheep_ScissorsAnim>& type);

    // The blades have closed.
    Action OnScissorsAnim_Update;

    void Init();
    // Closes them and opens them again, unless they are moving.
    void Play();
    void OnTouch_Down() { Open(); }
    // Puts them at once as they were at Init.
    void OnTouch_Up();
    // `speed` is in degrees a second, and `onComplete` is a handler's name.
    void SetAngle(float z, float speed, TweenEase ease, std::string_view onComplete);

private:
    void Open();
    void OnAngle_Update(float t);
    void OnAngle_InComplete();
    void OnAngle_OutComplete();

    Ref<Transform> _up;
    Ref<Transform> _down;
    float _angleMax = 20;
    float _speedIn = 300;
    float _speedOut = 150;

    float _startAngleUp = 0;
    float _startAngleDown = 0;
    float _angleFrom = 0;
    float _angleTo = 0;
    bool _isAnim = false;
};

}  // namespace hayloft
