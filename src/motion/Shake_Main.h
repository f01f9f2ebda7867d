#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

namespace hayloft {

// An oscillator: base of the components that sway, bob, hop and spin a transform about its rest.
class Shake_Main : public Component {
public:
    // `linear` gives each step's share of the amplitude, which a rotation shake adds up to a spin.
    NAMED_MEMBER_ENUM(CURVE_TYPE, sin, linear, sin_half);
    NAMED_MEMBER_ENUM(SHAKE_STATE, play, stop, pause);
    using actionShake = Action;
    // Keys and values in turn: {"time", 0.5f, "amplitude", 3.0f}. The other keys are "timeshift", "timescale",
    // "curvetype", "looptype", "usingdamping" and "koeffvalue".
    using Arg = std::variant<std::string, float, bool, CURVE_TYPE, TweenLoop, Vec3>;
    using Args = std::vector<Arg>;

    static void Describe(Type<Shake_Main>& type);

    // Takes the present pose as the rest, the first time only.
    void Init();
    void Init(const Args& args);
    void SetParams(const Args& args);
    void SetAmplitudeKoreff(float val) { _amplitudeKoreff = val; }

    // Starts, or goes on after a pause. Leaves the object's other tweens running.
    void Play();
    void Play(const Args& args);
    // Comes to rest by a speed-or-time. This and Pause act on all tweens of the object.
    void Stop(float speed = 0);
    void Pause();
    // Drives the shake by hand, with a value that runs from 0 to 1 again and again.
    void UpdateManual(float val);

    float GetKoeff(float progressValue) const;
    void UpdateShakeProgress(float updateValue);

    float ShakeProgress() const { return _shakeProgress; }
    SHAKE_STATE ShakeState() const { return _shakeState; }
    float Amplitude() const { return _amplitude; }
    // Seconds for one run.
    float RunTime() const { return _time; }

    actionShake OnShake_Start;
    // After each step of a rotation shake.
    actionShake OnShake_Update;
    // A single run has ended, or a stop has reached the rest.
    actionShake OnShake_Complete;

protected:
    virtual void SetKoeffValue(Vec3 /*koeffValue*/) {}
    // Names the step handler and takes the rest value.
    virtual void Init_Virtual() {}
    void OnCreate() override;

    // Takes a step and gives the oscillator's value after it.
    float Advance(float updateValue);

    Ref<Transform> _transform;
    CURVE_TYPE _curveType = CURVE_TYPE::sin;
    std::string_view _onupdate;
    Vec3 _startLocalValue{0};

private:
    void SetParam(std::string_view key, const Arg& value);
    // Runs the step handler as a tween would.
    void Drive(float updateValue);
    // The nearer end of the cycle.
    float RestEnd() const { return std::round(_shakeProgress); }
    void EndSettling();
    void OnPlay_Start();
    void OnPlay_Complete();

    float _time = 1;
    float _timeShift = 0;
    float _timeScale = 1;
    TweenLoop _loopType = TweenLoop::loop;
    bool _isPlayFromAwake = false;
    bool _usingDamping = false;
    float _amplitude = 1;
    float _amplitudeKoreff = 1;

    float _curUpdateValue = 0;
    float _prevUpdateValue = 0;
    float _shiftUpdateValue = 0;
    float _shakeProgress = 0;
    SHAKE_STATE _shakeState = SHAKE_STATE::stop;
    bool _isInit = false;
    // On its way to rest after a stop.
    bool _isSettling = false;
    TweenId _settlingTween = TweenId::none;
};

}  // namespace hayloft
