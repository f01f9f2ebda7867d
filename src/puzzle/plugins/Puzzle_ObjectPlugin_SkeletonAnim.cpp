/*
 * Turns keys into animations of the owner's puppet and reports their starts and ends. Play finds
 * the clip of each key, draws one of its animations and sets or queues it. The skeleton's events
 * then come back through two handlers, which first store the track entry, then call the callback
 * of the current play, and last the public event. Listeners can therefore ask for the entries and
 * keys from inside either call.
 */
#include "puzzle/plugins/Puzzle_ObjectPlugin_SkeletonAnim.h"

#include "common/Helper.h"
#include "platform/content/ContentCheck.h"
#include "platform/reflect/Type.h"

namespace hayloft {

void Puzzle_ObjectPlugin_SkeletonAnim_Clip::Describe(Type<Puzzle_ObjectPlugin_SkeletonAnim_Clip>& type) {
    type.Field("_key", &Puzzle_ObjectPlugin_SkeletonAnim_Clip::_key).Required();
    type.Field("_isLoop", &Puzzle_ObjectPlugin_SkeletonAnim_Clip::_isLoop);
    type.Field("_anims", &Puzzle_ObjectPlugin_SkeletonAnim_Clip::_anims);
}

void Puzzle_ObjectPlugin_SkeletonAnim::Describe(Type<Puzzle_ObjectPlugin_SkeletonAnim>& type) {
    type.Field("_skeletonAnimation", &Puzzle_ObjectPlugin_SkeletonAnim::_skeletonAnimation).OrOwn().Required();
    type.Field("_clips", &Puzzle_ObjectPlugin_SkeletonAnim::_clips);
}

void Puzzle_ObjectPlugin_SkeletonAnim::Check(ContentCheck& check) const {
    check.Require(_skeletonAnimation->Data() != nullptr, "_skeletonAnimation", "has no skeleton");
    CheckClips(*_skeletonAnimation->Data(), check);
}

void Puzzle_ObjectPlugin_SkeletonAnim::CheckClips(const SkeletonData& data, ContentCheck& check) const {
    for (const Clip& clip : _clips) {
        // GetClip gives the first clip with a key, so a later one with the same key finds another
        // address than its own and is reported.
        check.Require(GetClip(clip._key) == &clip, "_clips", fmt::format("the key \"{}\" is there twice", clip._key));
        for (const std::string& anim : clip._anims) {
            check.Require(data.HasAnimation(anim), "_clips",
                          fmt::format("{} has no animation \"{}\" for the key \"{}\"", data.Name(), anim, clip._key));
        }
    }
}

void Puzzle_ObjectPlugin_SkeletonAnim::init() {
    _skeletonAnimation->Started.Add(this, &Puzzle_ObjectPlugin_SkeletonAnim::OnAnimation_Start);
    _skeletonAnimation->Completed.Add(this, &Puzzle_ObjectPlugin_SkeletonAnim::OnAnimation_Complete);
}

void Puzzle_ObjectPlugin_SkeletonAnim::Play(actionSkeletonAnim onActionComplete, const AnimKeys& keys) {
    Play(nullptr, std::move(onActionComplete), keys);
}

void Puzzle_ObjectPlugin_SkeletonAnim::Play(actionSkeletonAnim onActionStart, actionSkeletonAnim onActionComplete,
                                            const AnimKeys& keys) {
    // Set before any animation starts, so that a start event raised by the calls below reaches the
    // new callbacks.
    _onActionStart = std::move(onActionStart);
    _onActionComplete = std::move(onActionComplete);
    for (const std::string& key : keys) {
        const Clip* clip = GetClip(key);
        // When the first key is passed over, nothing replaces the running animation, and the other
        // keys are queued behind it.
        if (!clip || clip->_anims.empty()) continue;
        const std::string anim = Helper::GetListRnd(clip->_anims);
        // Compares addresses, not texts, so a first key that is repeated later in the list is
        // queued and does not replace itself.
        if (&key == &keys.front()) {
            _skeletonAnimation->SetAnimation(anim, clip->_isLoop);
        } else {
            _skeletonAnimation->AddAnimation(anim, clip->_isLoop);
        }
        if (clip->_isLoop) break;
    }
}

void Puzzle_ObjectPlugin_SkeletonAnim::PlayDefault(const std::string& key, const actionSkeletonAnimAction& filter) {
    std::optional<AnimKeys> keys = AnimKeys{key, "idle"};
    // The filter can return other keys or none. With none, Play is not called, and the callbacks
    // in place stay too.
    if (filter) keys = filter(*keys);
    if (keys) Play(*keys);
}

void Puzzle_ObjectPlugin_SkeletonAnim::Stop() {
    // Cleared before the track, so that an event raised by the clearing calls neither of them.
    _onActionStart = nullptr;
    _onActionComplete = nullptr;
    _skeletonAnimation->ClearTrack();
    _skeletonAnimation->SetToSetupPose();
}

const Puzzle_ObjectPlugin_SkeletonAnim_Clip* Puzzle_ObjectPlugin_SkeletonAnim::GetClip(std::string_view key) const {
    const auto clip = std::ranges::find(_clips, key, &Clip::_key);
    return clip == _clips.end() ? nullptr : &*clip;
}

bool Puzzle_ObjectPlugin_SkeletonAnim::PlaysOnce(std::string_view key) const {
    const Clip* clip = GetClip(key);
    // The test for an empty list is needed because all_of is true for one. If "idle" stands before
    // "tap" and both list the same animation, GetKey gives "idle" for it, and "tap" does not pass.
    return clip && !clip->_isLoop && !clip->_anims.empty() &&
           std::ranges::all_of(clip->_anims, [&](const std::string& anim) { return GetKey(anim) == key; });
}

std::string Puzzle_ObjectPlugin_SkeletonAnim::GetKey(std::string_view anim) const {
    for (const Clip& clip : _clips) {
        if (std::ranges::count(clip._anims, anim) > 0) return clip._key;
    }
    return "";
}

void Puzzle_ObjectPlugin_SkeletonAnim::OnAnimation_Start(const TrackEntryPtr& entry) {
    // The entry that started last becomes the previous one in the same step, before anyone is
    // told. The audio plugin relies on this to stop the old sound.
    _prevTrackEntry = std::exchange(_startTrackEntry, entry);
    _onActionStart();
    OnSkeletonAnim_AnimationStart();
}

void Puzzle_ObjectPlugin_SkeletonAnim::OnAnimation_Complete(const TrackEntryPtr& entry) {
    _completeTrackEntry = entry;
    // The callback stays in place after the call, so a looping animation calls it at the end of
    // each round.
    _onActionComplete();
    OnSkeletonAnim_AnimationComplete();
}

}  // namespace hayloft
