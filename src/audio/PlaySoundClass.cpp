/*
 * Drives one sound from its delayed start to its single completion report. Play starts a routine
 * that waits out the delay, tells the parent, starts the source and, unless the sound loops,
 * watches until the source falls silent. A fade runs as a second routine beside it, and the two
 * meet in OnPlayComplete. Volume is kept as named factors in a map, and a changed factor is heard
 * once UpdateVolume sends the product to the source.
 */
#include "audio/PlaySoundClass.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioController.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace hayloft {

// Belongs before Play, which reads the source and the loop flag. With a null source the sound
// still waits its delay, and then completes at once unless it loops.
bool PlaySoundClass::SetAudioPath(Asset<AudioClip> clip, AudioSource* source, bool loops) {
    audioSource = source;
    isLoop = loops;
    if (source) {
        source->SetClip(std::move(clip));
        source->SetPlayOnCreate(false);
        source->SetLoop(loops);
    }
    return true;
}

void PlaySoundClass::SetPlayDelay(float delay, bool isTimeScaleIgnore) {
    playDelay = delay;
    playDelayTimeScaleIgnore = isTimeScaleIgnore;
}

void PlaySoundClass::SetParent(AudioController* parent) {
    m_parent = parent;
}

void PlaySoundClass::AddTarget(Transform* transform, int instanceID) {
    // An entry needs a transform or a nonzero id. Duplicates are kept, so an object added twice
    // has to be removed twice.
    if (transform || instanceID != 0) _targets.push_back({transform, instanceID});
}

int PlaySoundClass::RemoveTarget(int instanceID) {
    const auto found = std::ranges::find(_targets, instanceID, &PlaySoundClassTarget::_instanceID);
    if (found != _targets.end()) _targets.erase(found);
    return static_cast<int>(_targets.size());
}

bool PlaySoundClass::CheckTarget(int instanceID) const {
    return std::ranges::any_of(_targets, [&](const auto& target) { return target._instanceID == instanceID; });
}

bool PlaySoundClass::CheckTarget(const Transform* transform) const {
    return std::ranges::any_of(_targets, [&](const auto& target) { return target._transform == transform; });
}

float PlaySoundClass::GetVolumeKoeff(std::string_view key) const {
    const auto found = dictVolumeKoeff.find(key);
    return found == dictVolumeKoeff.end() ? -1 : found->second;
}

void PlaySoundClass::SetVolumeKoeff(std::string_view key, float value) {
    // The map's transparent comparison lets find take a view, but operator[] needs a real string
    // as its key.
    dictVolumeKoeff[std::string(key)] = value;
}

void PlaySoundClass::RemoveVolumeKoeff(std::string_view key) {
    dictVolumeKoeff.erase(std::string(key));
}

float PlaySoundClass::GetVolume() const {
    // No factors give 1, and factors of 0.5 and 0.8 give 0.4. A single 0 mutes the sound whatever
    // the others are.
    float volume = 1;
    for (const auto& [key, factor] : dictVolumeKoeff) volume *= factor;
    return volume;
}

void PlaySoundClass::UpdateVolume() {
    if (audioSource) audioSource->SetVolume(GetVolume());
}

void PlaySoundClass::VolumeFade(FADE_TYPE fadeType, float time, bool isDestroy) {
    // Two fades at once would both write the fade factor, so the old one ends first.
    StopRoutine("OnVolumeFadeUpdate");
    if (fadeType == FADE_TYPE::none) return UpdateVolume();
    const float to = fadeType == FADE_TYPE::fadeIn ? 1 : 0;
    // An interrupted fade goes on from its present level: a fade-out that begins at 0.3 runs from
    // 0.3 to 0 over the full time. Without a stored factor it starts from the opposite end.
    const float from = dictVolumeKoeff.contains(kFadeFactor) ? GetVolumeKoeff(kFadeFactor) : 1 - to;
    StartRoutine("OnVolumeFadeUpdate", OnVolumeFadeUpdate(from, to, time, isDestroy));
}

Routine PlaySoundClass::OnVolumeFadeUpdate(float from, float to, float time, bool isDestroy) {
    while (audioSource && !audioSource->IsPlaying()) {
        // Without a clip it will never play, and a stop must not wait for that.
        if (isDestroy && !audioSource->Clip()) co_return OnPlayComplete();
        co_await NextFrame();
    }
    float elapsed = 0;
    while (true) {
        elapsed += Time::RealDelta();
        // A time of 0 or less jumps straight to the end value in the first step.
        const float progress = time > 0 ? std::min(elapsed / time, 1.0f) : 1;
        SetVolumeKoeff(kFadeFactor, std::lerp(from, to, progress));
        UpdateVolume();
        if (progress >= 1) break;
        co_await NextFrame();
    }
    if (isDestroy) OnPlayComplete();
}

void PlaySoundClass::Play() {
    StartRoutine("OnPlayWithDelay", OnPlayWithDelay());
}

Routine PlaySoundClass::OnPlayWithDelay() {
    if (playDelay > 0 && playDelayTimeScaleIgnore) {
        co_await Seconds(playDelay);
    } else if (playDelay > 0) {
        co_await RealSeconds(playDelay);
    }
    // Set before the parent is told, so that HasStarted already holds inside its callback.
    timePlayBegin = static_cast<float>(Time::RealNow());
    if (m_parent) m_parent->OnPlaySoundClass_PlayStart(*this);
    // A fade that waits for this start may not get its turn in this frame, and the sound switch holds regardless.
    UpdateVolume();
    if (audioSource) audioSource->Play();
    // A loop does not complete by itself; it takes a fade with isDestroy or a direct
    // OnPlayComplete.
    if (isLoop) co_return;
    while (audioSource && audioSource->IsPlaying()) co_await NextFrame();
    OnPlayComplete();
}

void PlaySoundClass::SetPause(bool flag) {
    if (!audioSource) return;
    flag ? audioSource->Pause() : audioSource->Play();
}

void PlaySoundClass::OnPlayComplete() {
    // The flag is set before the parent is called, so a repeated call from inside that callback
    // does nothing.
    if (!std::exchange(_isComplete, true) && m_parent) m_parent->OnPlaySoundClass_PlayComplete(*this);
}

}  // namespace hayloft
