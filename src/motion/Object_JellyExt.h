#pragma once

#include "platform/scene/Transform.h"
#include "platform/tween/TweenFunction.h"

namespace hayloft {

// A wobble of any mix of scale, angle and position, which can wait, repeat and choose its direction at random.
class Object_JellyExt : public Component {
public:
    using actionJellyExt = Action;
    static void Describe(Type<Object_JellyExt>& type);

    // Takes the present pose as the rest: Init the first time only, ReInit always.
    void Init();
    void ReInit();

    void Play() { Play(_loopDelay); }
    void Play(actionJellyExt onActionComplete) { Play(0, std::move(onActionComplete)); }
    // The delay comes before every run, and the callback after the first.
    void Play(float delay, actionJellyExt onActionComplete = {});
    // Plays, and keeps the stored callback.
    void SetJelly(float delay);
    void Stop();
    bool IsPlay() const { return _isPlay; }

private:
    Routine OnPlay_Delay(float delay);
    void OnJelly_Update(float t);
    void Jelly_Complete();

    Ref<Transform> _transform;
    float _time = 1;
    // The swing's amplitude, and its radians in one run.
    float _scaleA = 0.1f;
    float _scaleT = 10;
    bool _isRndSign = false;
    // How much of the swing goes to each: the scale's x and y, the rotation's z in degrees, the position.
    Vec3 _transformScale{0};
    Vec3 _transformRotation{0};
    Vec3 _transformPosition{0};
    // Waited once, ahead of the first run's own delay.
    float _playDelay = 0;
    float _loopDelay = 0;
    TweenLoop _loopType = TweenLoop::none;

    Vec3 _localScale{1};
    Vec3 _localRotation{0};
    Vec3 _localPosition{0};
    float _rndSign = 1;
    bool _isInit = false;
    bool _isPlay = false;
    actionJellyExt _onActionComplete;
};

}  // namespace hayloft
