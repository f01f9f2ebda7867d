/*
 * Turns a value that runs from 0 to 1 into an oscillator's reading, which a derived class lays on
 * its transform. Play starts a tween that calls the step handler named in _onupdate; the handler
 * calls Advance, which moves _shakeProgress on and then reads the curve there. UpdateManual takes
 * the same path with a value from its caller. Stop ends the tween and carries the progress itself
 * to the nearer end of the cycle, and _isSettling tells a step which of the two meanings its value
 * has. Init must come before the first step, as it names the handler and notes the rest.
 */
#include "motion/Shake_Main.h"

#include "motion/Envelope.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/reflect/Handlers.h"
#include "platform/reflect/Type.h"

namespace hayloft {
namespace {

// Summed steps may pass the end of a cycle by a hair, which must not begin the next one.
constexpr float kCycleTolerance = 1e-4f;

template <class T>
bool Assign(T& setting, const Shake_Main::Arg& value) {
    // The held type must match exactly: a bool given for a float leaves the setting as it was.
    const T* given = std::get_if<T>(&value);
    if (given) setting = *given;
    return given;
}

}  // namespace

void Shake_Main::Describe(Type<Shake_Main>& type) {
    type.Field("_transform", &Shake_Main::_transform).OrOwn().Required();
    type.Field("_time", &Shake_Main::_time);
    type.Field("_timeShift", &Shake_Main::_timeShift);
    type.Field("_timeScale", &Shake_Main::_timeScale);
    type.Field("_curveType", &Shake_Main::_curveType);
    type.Field("_loopType", &Shake_Main::_loopType);
    type.Field("_isPlayFromAwake", &Shake_Main::_isPlayFromAwake);
    type.Field("_usingDamping", &Shake_Main::_usingDamping);
    type.Field("_amplitude", &Shake_Main::_amplitude);
    type.Field("_amplitudeKoreff", &Shake_Main::_amplitudeKoreff);
    // Play and Stop hand these two to the tween by name, so the strings must match theirs.
    type.Handler("OnPlay_Start", &Shake_Main::OnPlay_Start);
    type.Handler("OnPlay_Complete", &Shake_Main::OnPlay_Complete);
}

void Shake_Main::OnCreate() {
    if (_isPlayFromAwake) Play();
}

void Shake_Main::Init() {
    // Later calls keep the first rest, so a shake started again in mid-swing does not take a
    // displaced pose for it.
    if (!std::exchange(_isInit, true)) Init_Virtual();
}

void Shake_Main::Init(const Args& args) {
    SetParams(args);
    Init();
}

void Shake_Main::SetParams(const Args& args) {
    // An odd count is refused whole, as the last key would have no value at i + 1.
    if (args.size() % 2 != 0) {
        Log::Error("Shake Error: Hash requires an even number of arguments!");
        return;
    }
    for (size_t i = 0; i < args.size(); i += 2) {
        if (const auto* key = std::get_if<std::string>(&args[i])) SetParam(ToLower(*key), args[i + 1]);
    }
}

void Shake_Main::SetParam(std::string_view key, const Arg& value) {
    // Stays true for an unknown key, which is therefore passed over without a message.
    bool fits = true;
    if (key == "time") fits = Assign(_time, value);
    if (key == "timeshift") fits = Assign(_timeShift, value);
    if (key == "timescale") fits = Assign(_timeScale, value);
    if (key == "curvetype") fits = Assign(_curveType, value);
    if (key == "looptype") fits = Assign(_loopType, value);
    if (key == "usingdamping") fits = Assign(_usingDamping, value);
    if (key == "amplitude") fits = Assign(_amplitude, value);
    if (key == "koeffvalue") {
        Vec3 weights{0};
        fits = Assign(weights, value);
        if (fits) SetKoeffValue(weights);
    }
    if (!fits) Log::Error("{}: the shake's \"{}\" has a value of the wrong type", Object().Path(), key);
}

void Shake_Main::Play() {
    if (_shakeState == SHAKE_STATE::play) return;
    Init();
    if (std::exchange(_shakeState, SHAKE_STATE::play) == SHAKE_STATE::pause) {
        Tween::Resume(Object());
        return;
    }
    // Left running, the way to rest would end by calling this run stopped.
    if (_isSettling) Drive(RestEnd());
    EndSettling();
    // Cleared before the tween starts, because each step is measured from the value before it.
    _shakeProgress = _prevUpdateValue = _curUpdateValue = 0;
    Tween::Value(Object(), {.from = 0,
                            .to = 1,
                            .time = _time,
                            .loop = _loopType,
                            .onStart = "OnPlay_Start",
                            .onUpdate = _onupdate,
                            .onComplete = _loopType == TweenLoop::none ? "OnPlay_Complete" : ""});
}

void Shake_Main::Play(const Args& args) {
    // Taken even while the shake plays: a new amplitude counts from the next step, but a new loop
    // type waits for a fresh run.
    SetParams(args);
    Play();
}

void Shake_Main::Stop(float speed) {
    if (std::exchange(_shakeState, SHAKE_STATE::stop) == SHAKE_STATE::stop) return;
    Tween::Stop(Object());
    // A last value of 0 ends the call here, without OnShake_Complete.
    if (_curUpdateValue == 0) return;

    // Set before any step, so that the value is read as progress. From 0.7 it goes on to 1, from
    // 0.3 back to 0.
    _isSettling = true;
    if (speed == 0) {
        Drive(RestEnd());
        OnPlay_Complete();
        return;
    }
    _settlingTween = Tween::Value(Object(), {.from = _shakeProgress,
                                             .to = RestEnd(),
                                             .time = Tween::Duration(RestEnd() - _shakeProgress, speed),
                                             .onUpdate = _onupdate,
                                             .onComplete = "OnPlay_Complete"});
}

void Shake_Main::Pause() {
    if (std::exchange(_shakeState, SHAKE_STATE::pause) != SHAKE_STATE::pause) Tween::Pause(Object());
}

void Shake_Main::UpdateManual(float val) {
    Init();
    // Otherwise the step would take `val` for the progress itself.
    EndSettling();
    _shakeState = SHAKE_STATE::play;
    Drive(val);
}

float Shake_Main::GetKoeff(float progressValue) const {
    const float progress = Clamp01(progressValue);
    const float cycle = _curveType == CURVE_TYPE::sin_half ? kPi : 2 * kPi;
    // The linear share is the latest step, not a place on the curve, so UpdateShakeProgress must
    // run first. The half sine stays on one side and peaks at progress 0.5; the full one peaks at
    // 0.25 and dips at 0.75. The shift is in radians: a time of 2 and a shift of 0.5 begin 1
    // radian in.
    const float share = _curveType == CURVE_TYPE::linear
                            ? _shiftUpdateValue
                            : std::sin(progress * cycle + _time * _timeShift) * _amplitudeKoreff;
    return share * _amplitude * (_usingDamping ? Envelope(progress) : 1);
}

void Shake_Main::UpdateShakeProgress(float updateValue) {
    _curUpdateValue = updateValue;
    // In a loop, 0.95 followed by 0.05 gives -0.9, which the correction below turns into a step of
    // 0.1.
    _shiftUpdateValue = updateValue - std::exchange(_prevUpdateValue, updateValue);
    // On the way to rest the value is the progress itself, whatever the time scale.
    if (_isSettling) {
        // The linear curve needs this step too: from 0.7 to 1 the steps add up to the missing 0.3.
        _shiftUpdateValue = updateValue - std::exchange(_shakeProgress, updateValue);
        return;
    }
    // A value that falls has begun a new run, unless the tween is on its way back.
    if (_shiftUpdateValue < 0 && _loopType != TweenLoop::pingPong) _shiftUpdateValue += 1;
    _shakeProgress += _shiftUpdateValue * _timeScale;
    if (_shakeProgress < -kCycleTolerance || _shakeProgress > 1 + kCycleTolerance) {
        // 1.05 becomes 0.05 and -0.1 becomes 0.9, while exactly 1 stays, so that a run can end on
        // the end of its cycle.
        _shakeProgress -= std::floor(_shakeProgress);
    }
}

float Shake_Main::Advance(float updateValue) {
    UpdateShakeProgress(updateValue);
    return GetKoeff(_shakeProgress);
}

void Shake_Main::Drive(float updateValue) {
    Handlers(Object(), _onupdate).Call(Vec3(updateValue));
}

void Shake_Main::EndSettling() {
    if (std::exchange(_isSettling, false)) Tween::Stop(_settlingTween);
}

void Shake_Main::OnPlay_Start() {
    OnShake_Start();
}

void Shake_Main::OnPlay_Complete() {
    // Both are set before the listeners hear of it, so that one of them may call Play again.
    _isSettling = false;
    _shakeState = SHAKE_STATE::stop;
    OnShake_Complete();
}

}  // namespace hayloft
