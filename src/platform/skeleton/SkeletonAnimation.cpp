/*
 * Plays entries on one track and poses the puppet from the current one. Advance spends a frame's
 * seconds through AdvanceEntry, which stops at each event and at the end, while Start and
 * ClearTrack change the track and have BeginFade keep the pose to fade from. The pose itself waits
 * until the renderer calls Animate. Subscribers run inside Notify and may change the track, so
 * code after it has to look at the track again.
 */
#include "platform/skeleton/SkeletonAnimation.h"

#include "platform/content/ContentCheck.h"
#include "platform/core/Log.h"
#include "platform/reflect/Type.h"
#include "platform/scene/Random.h"
#include "platform/skeleton/Skeletons.h"

namespace hayloft {
namespace {

// Each idle loop has a pace of its own, so that a row of animals never breathes in step.
constexpr Vec2 kIdleSpeeds{0.92f, 1.08f};
// Sixty steps of a sixtieth must reach one second, rounding or not.
constexpr float kTimeTolerance = 1e-4f;

bool IsIdling(const TrackEntry& entry) {
    return entry.IsLoop() && entry.Name().starts_with("idle");
}

}  // namespace

void SkeletonAnimation::Describe(Type<SkeletonAnimation>& type) {
    type.Base<SkeletonRenderer>();
    type.Field("animation", &SkeletonAnimation::_startingAnimation);
    type.Field("loop", &SkeletonAnimation::_isStartingLoop);
    type.Field("timeScale", &SkeletonAnimation::_timeScale);
    type.Field("fadeTime", &SkeletonAnimation::_fadeTime);
}

void SkeletonAnimation::Check(ContentCheck& check) const {
    SkeletonRenderer::Check(check);
    check.Require(!Data() || _startingAnimation.empty() || Data()->HasAnimation(_startingAnimation), "animation",
                  fmt::format("unknown animation \"{}\"", _startingAnimation));
}

void SkeletonAnimation::OnCreate() {
    if (!_current) PlayStartingAnimation();
}

void SkeletonAnimation::OnEnable() {
    World::Get<Skeletons>().animations.Add(this);
}

void SkeletonAnimation::OnDisable() {
    World::Get<Skeletons>().animations.Remove(this);
    _isPoseOnShow = false;
    _fadeLeft = 0;
}

void SkeletonAnimation::SetData(Asset<SkeletonData> data) {
    // The track is emptied while the old data is still there, since the last pose is worked out
    // from its rig. That also takes the pose off show, so the new puppet does not fade from the
    // bones of another rig.
    ClearTrack();
    _fadeLeft = 0;
    SkeletonRenderer::SetData(std::move(data));
    PlayStartingAnimation();
}

void SkeletonAnimation::PlayStartingAnimation() {
    if (Data() && Data()->HasAnimation(_startingAnimation)) SetAnimation(_startingAnimation, _isStartingLoop);
}

SkeletonAnimation::Entry SkeletonAnimation::MakeEntry(std::string_view name, bool isLoop) const {
    const Animation* animation = Data() ? Data()->GetRig().FindAnimation(name) : nullptr;
    // The pointer leads to the animation but shares ownership of the whole SkeletonData, so an
    // entry that somebody keeps outlives a change of puppet.
    if (animation) return std::make_shared<TrackEntry>(std::shared_ptr<const Animation>(Data(), animation), isLoop);
    Log::Error("{}: unknown animation \"{}\"", Object().Path(), name);
    return nullptr;
}

void SkeletonAnimation::SetAnimation(std::string_view name, bool isLoop) {
    const Entry entry = MakeEntry(name, isLoop);
    if (!entry) return;
    _queue.clear();
    Start(entry);
}

void SkeletonAnimation::AddAnimation(std::string_view name, bool isLoop) {
    const Entry entry = MakeEntry(name, isLoop);
    if (!entry) return;
    // Advance passes over a finished entry, so one queued behind it would never start. In a
    // Completed callback the queue may still hold entries, and then the new one goes behind them.
    if (_queue.empty() && (!_current || _current->_isFinished)) {
        Start(entry);
    } else {
        _queue.push_back(entry);
    }
}

void SkeletonAnimation::ClearTrack() {
    if (_current) CurrentPose();  // The last chance to work out the pose that is kept.
    BeginFade();
    _current = nullptr;
    _queue.clear();
}

void SkeletonAnimation::Start(const Entry& entry) {
    if (IsIdling(*entry)) {
        entry->_speed = Random::Range(kIdleSpeeds);
        // A random start is only for an empty track, where no fade is due, and for an animation
        // without events, because _nextEvent would still point at events that the start had
        // skipped.
        if (!_current && entry->_animation->events.empty()) entry->_time = Random::Range(0.0f, entry->AnimationEnd());
    }
    // This comes before the change of _current, because working out the old pose may still need
    // the old entry.
    BeginFade();
    _current = entry;
    InvalidatePose();
    Notify([this, entry] { Started(entry); });
}

// Fades start from what the child last saw, however many changes a frame brings.
void SkeletonAnimation::BeginFade() {
    // Only the first change after a frame takes a pose; later ones keep it, as theirs was never
    // shown.
    if (!std::exchange(_isPoseOnShow, false) || !Data()) return;
    _fadeFrom = CurrentPose();
    _fadeLeft = _fadeTime;
}

void SkeletonAnimation::Animate(Pose& pose) const {
    if (!_current) return;
    pose.SetToRest(Data()->GetRig());
    pose.Apply(*_current->_animation, _current->_time);
    // The weight of the old pose falls from 1 to 0: with a fade of 0.12 s, 0.06 s left gives 0.5.
    // A fade time of zero never gets here, so smoothstep has no equal edges.
    if (_fadeLeft > 0) pose.BlendToward(_fadeFrom, glm::smoothstep(0.0f, _fadeTime, _fadeLeft));
}

void SkeletonAnimation::Advance(float seconds) {
    _fadeLeft = _current ? std::max(_fadeLeft - seconds, 0.0f) : 0;
    _isPoseOnShow = true;
    if (_current) InvalidatePose();
    // The fade runs on unscaled seconds and only the entry is scaled. At a scale of zero or less
    // the entry stands still.
    float left = seconds * _timeScale;
    while (left > 0 && IsLive() && _current && !_current->_isFinished) left = AdvanceEntry(_current, left);
    _isPoseOnShow = IsLive();
}

// Goes as far as the entry's next event or its end, reports that, and returns the time that is left over.
// NOLINTNEXTLINE(performance-unnecessary-value-param): a subscriber may take the entry off the track.
float SkeletonAnimation::AdvanceEntry(Entry entry, float seconds) {
    const std::vector<AnimationEvent>& events = entry->_animation->events;
    const AnimationEvent* event = entry->_nextEvent < events.size() ? &events[entry->_nextEvent] : nullptr;
    const float stop = event ? event->time : entry->AnimationEnd();
    // Speed turns the animation's time into the track's. At speed 1, an entry at 0.9 with its end
    // at 1.0 needs 0.1, so of 0.25 seconds 0.15 are returned for what follows.
    const float needed = (stop - entry->_time) / entry->_speed;
    InvalidatePose();
    if (seconds + kTimeTolerance < needed) {
        entry->_time += seconds * entry->_speed;
        return 0;
    }

    entry->_time = stop;
    if (event) {
        ++entry->_nextEvent;
        Notify([this, entry, event] { CustomEvent(entry, *event); });
        // Anything else that is due at this moment belongs in this frame too.
        return std::max(seconds - needed, std::numeric_limits<float>::min());
    }

    entry->_isFinished = !entry->_isLoop;
    if (entry->_isLoop) {
        entry->_time = 0;
        entry->_nextEvent = 0;
    }
    Notify([this, entry] { Completed(entry); });
    // A subscriber to Completed may have started something else, which must not be replaced from
    // the queue. A loop gives way to a queued entry here too, at the end of its present round.
    if (_current == entry && !_queue.empty()) {
        const Entry next = _queue.front();
        _queue.pop_front();
        Start(next);
    }
    return seconds - needed;
}

void SkeletonAnimation::Notify(std::function<void()> notification) {
    _notifications.push_back(std::move(notification));
    // The notification being delivered stays at the front until it returns, so a size above one
    // means that a call further up the stack is delivering and will reach this one in its turn.
    if (_notifications.size() > 1) return;
    for (; !_notifications.empty(); _notifications.pop_front()) Guarded(_notifications.front());
}

}  // namespace hayloft
