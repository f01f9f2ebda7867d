#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/TweenFunction.h"

namespace hayloft {

class ParalaxItem;
class ParalaxLayer;

// An endless background: it moves its layers every frame, each by its own share of the speed.
class ParalaxController : public Component {
public:
    static void Describe(Type<ParalaxController>& type);

    void Init() { Init(_startSpeed); }
    // Starts the layers that are active now; any other never moves.
    void Init(float speed);
    bool IsInit() const { return _isInit; }

    float CurSpeed() const { return _curSpeed; }
    void SetSpeed(float speed) { _curSpeed = speed; }
    // The callback stays until it is replaced.
    void SetSpeed(float speed, float time, float delay, TweenEase easeType, Action onSetSpeedComplete);
    void SetDistance(float distance);
    std::vector<ParalaxItem*> GetItems() const;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnSetSpeed_Update(float speed) { _curSpeed = speed; }
    void OnSetSpeed_Complete() { _onSetSpeedComplete(); }

    float _startSpeed = 0;
    bool _isStartFromAwake = true;
    std::vector<Ref<ParalaxLayer>> _layers;
    float _curSpeed = 0;
    bool _isInit = false;
    Action _onSetSpeedComplete;
};

}  // namespace hayloft
