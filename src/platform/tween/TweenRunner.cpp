#include "platform/tween/TweenRunner.h"

#include "platform/scene/Time.h"

namespace hayloft {
namespace {

// A loop that is shorter than this runs once a frame.
constexpr float kShortestLoop = 1e-3f;

}  // namespace

TweenId TweenRunner::Add(Plan plan) {
    return _started
        .emplace_back(std::make_unique<Started>(Started{std::move(plan), TweenId{++_lastId}, Time::Frame()}))
        ->id;
}

void TweenRunner::Stop(TweenId id) {
    for (const auto& tween : _started) {
        if (tween->id == id) tween->state = State::Ended;
    }
}

void TweenRunner::SetState(const SceneObject& object, State state) {
    for (const auto& tween : _started) {
        if (tween->state != State::Ended && tween->object == &object) tween->state = state;
    }
}

void TweenRunner::Step(FramePhase phase) {
    if (phase != FramePhase::Tweens) return;
    // By index: handlers start further tweens.
    for (size_t i = 0, count = _started.size(); i < count; ++i) {
        Started& tween = *_started[i];
        if (!tween.CanStep() || tween.startFrame == Time::Frame()) continue;
        tween.Advance(tween.isRealTime ? Time::RealDelta() : Time::Delta());
    }
    std::erase_if(_started, [](const auto& tween) { return tween->state == State::Ended || !tween->object; });
}

void TweenRunner::Started::Advance(float seconds) {
    elapsed += seconds;
    if (elapsed < delay - Time::kTolerance) return;
    if (!std::exchange(hasBegun, true)) Tell(onStart, from);

    // What a run leaves of the frame goes to the next run, so that a loop keeps its pace at any frame rate.
    const float period = delay + duration;
    while (CanStep() && elapsed >= period - Time::kTolerance) {
        Report(1);
        if (state == State::Ended) return;
        if (loop == TweenLoop::none) state = State::Ended;
        if (loop == TweenLoop::pingPong) isReturning = !isReturning;
        elapsed = period < kShortestLoop ? 0 : elapsed - period;
        Guarded([this] { onComplete.Call(); });
        if (elapsed <= delay + Time::kTolerance) return;
    }
    if (CanStep()) Report(Clamp01(static_cast<float>(elapsed - delay) / duration));
}

void TweenRunner::Started::Report(float progress) const {
    Vec3 value = isReturning ? from : to;
    if (progress < 1)
        value = from + (to - from) * TweenFunction::GetValue(ease, 0, 1, isReturning ? 1 - progress : progress);
    if (apply) apply(value);
    Tell(onUpdate, value);
}

// One component's handler may stop the tween before the next component has heard of it.
void TweenRunner::Started::Tell(const Handlers& handlers, Vec3 value) const {
    Guarded([&] { handlers.Call(value, [this] { return state == State::Ended; }); });
}

}  // namespace hayloft
