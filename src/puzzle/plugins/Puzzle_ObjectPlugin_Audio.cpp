/*
 * Plays one sound on a press, one on placement, and others chosen by the animation that starts.
 * The skeleton plugin announces each start; the handler first ends the looping sound of the
 * animation before it, then looks up an entry for the new one and plays it as its flags say. Loops
 * are started and stopped by sound type and owner id, so the two calls must agree on both.
 */
#include "puzzle/plugins/Puzzle_ObjectPlugin_Audio.h"

#include "audio/AudioController.h"
#include "platform/reflect/Type.h"
#include "puzzle/Puzzle_Object.h"

namespace hayloft {

void Puzzle_ObjectPlugin_AudioStruct::Describe(Type<Puzzle_ObjectPlugin_AudioStruct>& type) {
    type.Field("_key", &Puzzle_ObjectPlugin_AudioStruct::_key).Required();
    type.Field("_names", &Puzzle_ObjectPlugin_AudioStruct::_names);
    type.Field("_soundType", &Puzzle_ObjectPlugin_AudioStruct::_soundType);
    type.Field("_isPlayOnce", &Puzzle_ObjectPlugin_AudioStruct::_isPlayOnce);
    type.Field("_isPlayLoop", &Puzzle_ObjectPlugin_AudioStruct::_isPlayLoop);
    type.Field("_fadeInTime", &Puzzle_ObjectPlugin_AudioStruct::_fadeInTime);
    type.Field("_fadeOutTime", &Puzzle_ObjectPlugin_AudioStruct::_fadeOutTime);
}

void Puzzle_ObjectPlugin_Audio::Describe(Type<Puzzle_ObjectPlugin_Audio>& type) {
    type.Field("_collectSound", &Puzzle_ObjectPlugin_Audio::_collectSound);
    type.Field("_touchDownSound", &Puzzle_ObjectPlugin_Audio::_touchDownSound);
    type.Field("_structs", &Puzzle_ObjectPlugin_Audio::_structs);
}

void Puzzle_ObjectPlugin_Audio::init() {
    _pluginSkeleton = _puzzleObject->GetPlugin<Puzzle_ObjectPlugin_SkeletonAnim>();
    // An owner without a puppet keeps its press and placement sounds.
    if (!_pluginSkeleton) return;
    _pluginSkeleton->OnSkeletonAnim_AnimationStart.Add(this, &Puzzle_ObjectPlugin_Audio::OnSkeletonAnim_AnimationStart);
}

void Puzzle_ObjectPlugin_Audio::OnTouch_Down(const Touches&) {
    AudioController::Instance().PlaySound(_touchDownSound);
}

void Puzzle_ObjectPlugin_Audio::SetCollect_Complete() {
    AudioController::Instance().PlaySound(_collectSound);
}

// The first match in list order wins, so an entry with names must stand before one of the same key
// without names, which would take all its animations. The result points into _structs and holds as
// long as that list is unchanged.
const Puzzle_ObjectPlugin_AudioStruct* Puzzle_ObjectPlugin_Audio::GetAudioStruct(std::string_view anim_key,
                                                                                 std::string_view anim_name) const {
    const auto found = std::ranges::find_if(_structs, [&](const Puzzle_ObjectPlugin_AudioStruct& sound) {
        return sound._key == anim_key && (sound._names.empty() || std::ranges::count(sound._names, anim_name) > 0);
    });
    return found == _structs.end() ? nullptr : &*found;
}

void Puzzle_ObjectPlugin_Audio::OnSkeletonAnim_AnimationStart() {
    // The old loop stops before the new sound starts. In the other order, two animations that
    // share a sound type would have the new loop stopped as well. The first animation of all has
    // no previous entry.
    if (const TrackEntryPtr& previous = _pluginSkeleton->PrevTrackEntry()) {
        OnSkeletonAnim_AnimationComplete(_pluginSkeleton->GetKey(previous), previous->Name());
    }
    const TrackEntryPtr& started = _pluginSkeleton->StartTrackEntry();
    const auto* sound = GetAudioStruct(_pluginSkeleton->GetKey(started), started->Name());
    if (!sound) return;

    AudioController& audio = AudioController::Instance();
    const int ownerId = _puzzleObject->Object().Id();
    // This flag is tested first, so an entry with both flags comes here and passes its looping on
    // as an argument. The fade-in has no effect on an entry with neither flag.
    if (sound->_isPlayOnce) {
        audio.PlaySoundOnce(sound->_soundType, sound->_isPlayLoop, sound->_fadeInTime, ownerId);
    } else if (sound->_isPlayLoop) {
        audio.PlaySoundLoop(sound->_soundType, sound->_fadeInTime, ownerId);
    } else {
        audio.PlaySound(sound->_soundType, ownerId);
    }
}

// Called for the animation that is being replaced, not from the skeleton plugin's completion
// event. That one also fires at the end of each loop and would cut the sound off after the first
// round.
void Puzzle_ObjectPlugin_Audio::OnSkeletonAnim_AnimationComplete(std::string_view anim_key,
                                                                 std::string_view anim_name) {
    const auto* sound = GetAudioStruct(anim_key, anim_name);
    if (!sound || !sound->_isPlayLoop) return;
    AudioController::Instance().StopSound(sound->_soundType, sound->_fadeOutTime, _puzzleObject->Object().Id());
}

}  // namespace hayloft
