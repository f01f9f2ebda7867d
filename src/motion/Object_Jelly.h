#pragma once

#include "platform/scene/Transform.h"

namespace hayloft {

// One short squash and stretch that dies away. Playing and stopping end all tweens of its object.
class Object_Jelly : public Component {
public:
    using actionJelly = Action;
    static void Describe(Type<Object_Jelly>& type);

    // Takes the present scale as the rest: Init the first time only, ReInit always.
    void Init();
    void ReInit();

    void Play() { Play(_delay); }
    void Play(float delay);
    // Without a delay.
    void Play(actionJelly onActionComplete);
    void Stop();
    bool IsPlay() const { return _isPlay; }

private:
    void SetJelly(float delay);
    void OnJelly_Update(float t);
    void Jelly_Complete();

    Ref<Transform> _transform;
    float _time = 1;
    float _delay = 0;
    // The swing's amplitude, and its radians for each unit of progress.
    float _scaleA = 0.1f;
    float _scaleT = 10;
    // The progress at which it ends.
    float _waveLength = 1;

    Vec3 _localScale{1};
    bool _isInit = false;
    bool _isPlay = false;
    actionJelly _onActionComplete;
};

}  // namespace hayloft
