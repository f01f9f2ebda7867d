#pragma once

#include <deque>
#include <functional>

#include "platform/skeleton/SkeletonRenderer.h"
#include "platform/skeleton/TrackEntry.h"

namespace hayloft {

// A puppet that plays animations on one track, fading briefly from each into the next.
//
// Setting an animation reports its start before the call returns. Whatever a subscriber causes is reported after
// the notification in hand, in order, so it is safe to play from any of them.
class SkeletonAnimation : public SkeletonRenderer {
public:
    static void Describe(Type<SkeletonAnimation>& type);
    void Check(ContentCheck& check) const override;

    Event<void(const TrackEntryPtr&)> Started;
    // At the end of an entry, and of every loop of a looping one. An entry that is replaced does not complete.
    Event<void(const TrackEntryPtr&)> Completed;
    Event<void(const TrackEntryPtr&, const AnimationEvent&)> CustomEvent;

    // Replaces what plays and what is queued. An unknown name is an error line and changes nothing.
    void SetAnimation(std::string_view name, bool isLoop);
    // Plays when all before it have completed: at once on an empty or a finished track.
    void AddAnimation(std::string_view name, bool isLoop);
    // The puppet keeps the pose that it has.
    void ClearTrack();
    // A finished entry stays current, and holds its last pose.
    TrackEntryPtr Current() const { return _current; }

    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }

    // Empties the track and plays the starting animation, if the new puppet has it. Subscribers stay.
    void SetData(Asset<SkeletonData> data) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Animate(Pose& pose) const override;

private:
    friend class Skeletons;
    using Entry = std::shared_ptr<TrackEntry>;

    Entry MakeEntry(std::string_view name, bool isLoop) const;
    void PlayStartingAnimation();
    void Start(const Entry& entry);
    void BeginFade();
    void Advance(float seconds);
    float AdvanceEntry(Entry entry, float seconds);
    void Notify(std::function<void()> notification);

    std::string _startingAnimation;
    bool _isStartingLoop = true;
    float _timeScale = 1;
    float _fadeTime = 0.12f;

    Entry _current;
    std::deque<Entry> _queue;
    std::deque<std::function<void()>> _notifications;  // The first is being delivered.
    Pose _fadeFrom;
    float _fadeLeft = 0;
    bool _isPoseOnShow = false;
};

}  // namespace hayloft
