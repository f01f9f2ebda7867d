#pragma once

#include <optional>

#include "platform/skeleton/SkeletonAnimation.h"
#include "puzzle/Puzzle_ObjectPlugin.h"

namespace hayloft {

// Keys of clips, to be played one after the other.
using AnimKeys = std::vector<std::string>;

// The animations that a key stands for; one is drawn at each play.
struct Puzzle_ObjectPlugin_SkeletonAnim_Clip {
    static void Describe(Type<Puzzle_ObjectPlugin_SkeletonAnim_Clip>& type);

    std::string _key;
    bool _isLoop = false;
    std::vector<std::string> _anims;
};

// Plays its owner's puppet by key. By itself it plays "tap" on a press, "init" when the owner stands from the start and
// "collect" when it is placed, each followed by "idle".
class Puzzle_ObjectPlugin_SkeletonAnim : public Puzzle_ObjectPlugin {
public:
    using Clip = Puzzle_ObjectPlugin_SkeletonAnim_Clip;
    using actionSkeletonAnim = Action;
    // A filter: it gets the default keys and gives those to play, or none to leave the puppet alone.
    using actionSkeletonAnimAction = Callback<std::optional<AnimKeys>(AnimKeys)>;

    static void Describe(Type<Puzzle_ObjectPlugin_SkeletonAnim>& type);
    void Check(ContentCheck& check) const override;
    // Reports a clip that this puppet could not play.
    void CheckClips(const SkeletonData& data, ContentCheck& check) const;

    Event<void()> OnSkeletonAnim_AnimationStart;
    // Also at the end of every loop.
    Event<void()> OnSkeletonAnim_AnimationComplete;
    actionSkeletonAnimAction OnSkeletonAnim_TouchDown;
    actionSkeletonAnimAction OnSkeletonAnim_CollectInit;
    actionSkeletonAnimAction OnSkeletonAnim_CollectComplete;

    // The first key replaces what plays, and the others queue up to the first that loops. A key without animations
    // is passed over. The callbacks fire at every start and completion until the next Play or Stop.
    void Play(const AnimKeys& keys) { Play(nullptr, nullptr, keys); }
    void Play(actionSkeletonAnim onActionComplete, const AnimKeys& keys);
    void Play(actionSkeletonAnim onActionStart, actionSkeletonAnim onActionComplete, const AnimKeys& keys);
    void Stop();
    // Whether the completion callback in place is still the one that `owner` gave.
    bool IsPlayingFor(const Tracked* owner) const { return _onActionComplete.BelongsTo(owner); }
    void SetSkin(std::string_view skinName) { _skeletonAnimation->SetSkin(skinName); }

    const Clip* GetClip(std::string_view key) const;
    // Whether playing the key starts an animation that ends, and that is known by this key when it does.
    bool PlaysOnce(std::string_view key) const;
    // The key of the first clip that lists the animation. These give the empty text when there is none.
    std::string GetKey(std::string_view anim) const;
    std::string GetKey(const TrackEntryPtr& entry) const { return entry ? GetKey(entry->Name()) : ""; }
    std::string GetPlayKey() const { return GetKey(_skeletonAnimation->Current()); }
    std::string GetCompleteKey() const { return GetKey(_completeTrackEntry); }

    const TrackEntryPtr& PrevTrackEntry() const { return _prevTrackEntry; }
    const TrackEntryPtr& StartTrackEntry() const { return _startTrackEntry; }
    const TrackEntryPtr& CompleteTrackEntry() const { return _completeTrackEntry; }
    SkeletonAnimation& Skeleton() const { return *_skeletonAnimation; }

    // With no touches, the owner reacts as if it had been tapped.
    void OnTouch_Down(const Touches&) override { PlayDefault("tap", OnSkeletonAnim_TouchDown); }
    void SetCollect_InitComplete() override { PlayDefault("init", OnSkeletonAnim_CollectInit); }
    void SetCollect_Complete() override { PlayDefault("collect", OnSkeletonAnim_CollectComplete); }

private:
    void init() override;
    void PlayDefault(const std::string& key, const actionSkeletonAnimAction& filter);
    void OnAnimation_Start(const TrackEntryPtr& entry);
    void OnAnimation_Complete(const TrackEntryPtr& entry);

    Ref<SkeletonAnimation> _skeletonAnimation;
    std::vector<Clip> _clips;
    TrackEntryPtr _prevTrackEntry;
    TrackEntryPtr _startTrackEntry;
    TrackEntryPtr _completeTrackEntry;
    actionSkeletonAnim _onActionStart;
    actionSkeletonAnim _onActionComplete;
};

}  // namespace hayloft
