/*
 * Keeps started routines and resumes the innermost one of each when its wait is over. Start runs a
 * routine at once up to its first wait, and Step continues it in later frames. Stop only sets a
 * mark; the routine is destroyed when Step clears out the marked ones at its end.
 */
#include "platform/scene/RoutineRunner.h"

#include "platform/scene/Time.h"

namespace hayloft {

void RoutineRunner::Start(const Component& owner, std::string_view name, Routine routine) {
    Started& started =
        *_started.emplace_back(std::make_unique<Started>(Started{&owner, std::string(name), std::move(routine)}));
    started.routine._handle.promise().progress = &started.progress;
    started.progress.innermost = started.routine._handle;
    Resume(started);
}

void RoutineRunner::Stop(const Component& owner, std::optional<std::string_view> name) {
    for (const auto& started : _started) {
        if (started->owner == &owner && (!name || started->name == *name)) started->progress.isStopped = true;
    }
}

void RoutineRunner::Step(FramePhase phase) {
    if (phase != FramePhase::Routines) return;
    // By index and with the count fixed, because a resumed routine may start others and so move
    // the vector's storage.
    for (size_t i = 0, count = _started.size(); i < count; ++i) {
        Started& started = *_started[i];
        Routine::Progress& progress = started.progress;
        // A routine started or resumed in frame 7 has lastFrame 7, so its wait counts down from
        // frame 8 on.
        if (progress.isStopped || started.lastFrame == Time::Frame()) continue;
        progress.secondsLeft -= progress.isRealTime ? Time::RealDelta() : Time::Delta();
        if (progress.secondsLeft <= Time::kTolerance) Resume(started);
    }
    std::erase_if(_started, [](const auto& started) { return started->progress.isStopped; });
}

void RoutineRunner::Resume(Started& started) {
    started.lastFrame = Time::Frame();
    started.progress.innermost.resume();
    const Routine::Handle outermost = started.routine._handle;
    if (!outermost.done()) return;
    started.progress.isStopped = true;
    if (outermost.promise().failure) Guarded([&] { std::rethrow_exception(outermost.promise().failure); });
}

}  // namespace hayloft
