#pragma once

#include <memory>
#include <string>

#include "platform/skeleton/Rig.h"

namespace hayloft {

// One playing of an animation. Whoever keeps it can read it for as long as they like.
class TrackEntry {
public:
    TrackEntry(std::shared_ptr<const Animation> animation, bool isLoop)
        : _animation(std::move(animation)), _isLoop(isLoop) {}

    const std::string& Name() const { return _animation->name; }
    bool IsLoop() const { return _isLoop; }
    // In seconds of the animation's own time.
    float AnimationStart() const { return 0; }
    float AnimationEnd() const { return _animation->duration; }
    float AnimationTime() const { return _time; }
    // It has reached its end, which a loop never does.
    bool IsFinished() const { return _isFinished; }

private:
    friend class SkeletonAnimation;

    std::shared_ptr<const Animation> _animation;
    bool _isLoop;
    bool _isFinished = false;
    float _time = 0;
    float _speed = 1;
    size_t _nextEvent = 0;
};

using TrackEntryPtr = std::shared_ptr<const TrackEntry>;

}  // namespace hayloft
