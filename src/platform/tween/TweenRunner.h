#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/reflect/Handlers.h"
#include "platform/scene/Service.h"
#include "platform/tween/Tween.h"

namespace hayloft {

// Steps every tween, in the order they were started. The game reaches it through Tween.h.
class TweenRunner : public Service {
public:
    enum class State { Running, Paused, Ended };

    struct Plan {
        Ref<SceneObject> object;
        Vec3 from, to;
        float duration, delay;
        TweenEase ease;
        TweenLoop loop;
        bool isRealTime;
        // Takes each value ahead of the step handlers.
        std::function<void(Vec3)> apply;
        Handlers onStart, onUpdate, onComplete;
    };

    TweenId Add(Plan plan);
    void Stop(TweenId id);
    // Of all the object's tweens that have not ended.
    void SetState(const SceneObject& object, State state);
    void Step(FramePhase phase) override;

private:
    struct Started : Plan {
        TweenId id;
        std::uint64_t startFrame;
        State state = State::Running;
        // Since the current run's delay began.
        double elapsed = 0;
        bool hasBegun = false;
        bool isReturning = false;

        bool CanStep() const { return state == State::Running && object && object->IsActive(); }
        void Advance(float seconds);
        void Report(float progress) const;
        void Tell(const Handlers& handlers, Vec3 value) const;
    };

    // An ended tween stays here until the end of the phase, because one of its handlers may be running.
    std::vector<std::unique_ptr<Started>> _started;
    std::uint64_t _lastId = 0;
};

}  // namespace hayloft
