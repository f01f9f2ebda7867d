// What callers can ask of the sound engine: to play, find, fade and stop sounds.
#include <algorithm>
#include <limits>

#include "audio/AudioController.h"
#include "camera/CameraFadeController.h"
#include "platform/scene/Time.h"

namespace hayloft {
namespace {

using Sounds = AudioController::Sounds;

// Asked anew at each call, so music follows the fade time that the screen has now; 0.8 stands in
// when there is no fade controller.
float ScreenFadeTime() {
    constexpr float kUsualFadeTime = 0.8f;
    return CameraFadeController::instance ? CameraFadeController::instance->CameraFadeTime() : kUsualFadeTime;
}

// NONE and ALL are wildcards on the wanted side only: a wanted NONE matches a bell, but a wanted
// bell does not match a sound whose own type is NONE. Callers for whom NONE means nothing must
// turn it away first.
template <class Enum>
bool Matches(Enum wanted, Enum own) {
    return wanted == Enum::NONE || wanted == Enum::ALL || wanted == own;
}

// Filters its own copy and keeps the order, so a list that came oldest first stays so.
template <class Test>
Sounds Only(Sounds sounds, Test test) {
    std::erase_if(sounds, [&](const PlaySoundClass* sound) { return !test(*sound); });
    return sounds;
}

Sounds WithTarget(Sounds sounds, int instanceID) {
    return Only(std::move(sounds), [&](const PlaySoundClass& sound) { return sound.CheckTarget(instanceID); });
}

Sounds WithTag(Sounds sounds, std::string_view tag) {
    // An exact comparison: an empty tag is no wildcard and picks only the sounds whose tag is
    // empty.
    return Only(std::move(sounds), [&](const PlaySoundClass& sound) { return sound.InstanceTag() == tag; });
}

// The oldest match, given the order of the list, or none when nothing matched.
PlaySoundClass* First(const Sounds& sounds) {
    return sounds.empty() ? nullptr : sounds.front();
}

void Fade(const Sounds& sounds, PlaySoundClass::FADE_TYPE fadeType, float time) {
    for (PlaySoundClass* sound : sounds) sound->VolumeFade(fadeType, time, false);
}

void Stop(const Sounds& sounds, float time) {
    // The closing `true` is all that sets a stop apart from a plain fade out through Fade, which
    // passes `false`.
    for (PlaySoundClass* sound : sounds) sound->VolumeFade(PlaySoundClass::FADE_TYPE::fadeOut, time, true);
}

void SetFactor(const Sounds& sounds, std::string_view key, float value) {
    for (PlaySoundClass* sound : sounds) {
        sound->SetVolumeKoeff(key, value);
        sound->UpdateVolume();
    }
}

}  // namespace

// The other forms of PlaySound, PlaySoundOnce and PlaySoundLoop all end here. When the request
// joins a sound that is already playing, `delay`, `isLoop` and `tag` go unused; only the target
// and the fade reach it.
PlaySoundClass* AudioController::PlaySound(SOUND_TYPE soundType, float delay, bool isLoop, bool isSoundOnce,
                                           float fadeTime, FADE_TYPE fadeType, int instanceID, std::string_view tag,
                                           Transform* targetTransform) {
    // Must come before the search, where NONE is a wildcard and would join whichever effect is
    // oldest.
    if (soundType == SOUND_TYPE::NONE) return nullptr;
    PlaySoundClass* sound = isSoundOnce ? First(GetPlaySoundClass(soundType)) : nullptr;
    if (sound) {
        // An id of 0 stands for no particular asker and is not added on joining. An id that the
        // sound already has is not added again.
        if (instanceID != 0 && !sound->CheckTarget(instanceID)) sound->AddTarget(targetTransform, instanceID);
    } else {
        sound = CreateSoundClass(delay, AUDIO_TYPE::sound, soundType, VOICE_TYPE::NONE, MUSIC_TYPE::NONE,
                                 targetTransform, isLoop, tag, instanceID);
        if (!sound) return nullptr;
        Start(*sound);
    }
    // Applies to a joined sound as well, which is how PlaySoundOnce brings back one that was
    // fading out.
    sound->VolumeFade(fadeType, fadeTime, false);
    return sound;
}

PlaySoundClass* AudioController::PlaySound(SOUND_TYPE type, float delay) {
    return PlaySound(type, delay, false, false, 0, FADE_TYPE::none);
}

// The type of the number picks the overload: `PlaySound(type, 2)` passes an id, while
// `PlaySound(type, 2.0f)` passes a delay.
PlaySoundClass* AudioController::PlaySound(SOUND_TYPE type, int instanceID) {
    return PlaySound(type, 0, false, false, 0, FADE_TYPE::none, instanceID);
}

PlaySoundClass* AudioController::PlaySound(SOUND_TYPE type, Transform* target) {
    return PlaySound(type, 0, false, false, 0, FADE_TYPE::none, 0, "", target);
}

PlaySoundClass* AudioController::PlaySound(SOUND_TYPE type, std::string_view tag) {
    return PlaySound(type, 0, false, false, 0, FADE_TYPE::none, 0, tag);
}

PlaySoundClass* AudioController::PlaySoundOnce(SOUND_TYPE type, bool isLoop, float fadeTime, int instanceID,
                                               Transform* target) {
    return PlaySound(type, 0, isLoop, true, fadeTime, FADE_TYPE::fadeIn, instanceID, "", target);
}

PlaySoundClass* AudioController::PlaySoundLoop(SOUND_TYPE type, float fadeTime, int instanceID, Transform* target) {
    return PlaySound(type, 0, true, false, fadeTime, FADE_TYPE::fadeIn, instanceID, "", target);
}

PlaySoundClass* AudioController::PlaySoundLoop(SOUND_TYPE type, float fadeTime, Transform* target) {
    return PlaySoundLoop(type, fadeTime, 0, target);
}

PlaySoundClass* AudioController::PlaySoundLoop(SOUND_TYPE type, float fadeTime, std::string_view tag) {
    return PlaySound(type, 0, true, false, fadeTime, FADE_TYPE::fadeIn, 0, tag);
}

// As with PlaySound, a float as the third argument is a delay and an int is an id, so 2.0f and 2
// ask for different things.
PlaySoundClass* AudioController::PlaySoundLoop(SOUND_TYPE type, float fadeTime, float delay) {
    return PlaySound(type, delay, true, false, fadeTime, FADE_TYPE::fadeIn);
}

PlaySoundClass* AudioController::PlaySoundAfterTime(SOUND_TYPE type, float time) {
    // With no such effect in the list this stays at the largest float, so the difference below is
    // huge and the effect plays for any ordinary `time`.
    float earliest = std::numeric_limits<float>::max();
    for (const PlaySoundClass* sound : GetPlaySoundClass(type)) earliest = std::min(earliest, sound->TimePlayBegin());
    // With the earliest start at 12 and the clock at 10, 2 are left: a `time` of 3 plays nothing,
    // a `time` of 1 plays. A start in the past gives a negative difference, so even a `time` of 0
    // plays nothing.
    return earliest - Time::RealNow() < time ? nullptr : PlaySound(type);
}

// Takes no account of who asked for the sound. NONE or ALL stops every listed effect, as both are
// wildcards in the search.
void AudioController::StopSound(SOUND_TYPE type, float fadeTime) {
    Stop(GetPlaySoundClass(type), fadeTime);
}

void AudioController::StopSound(SOUND_TYPE type, float fadeTime, int instanceID) {
    for (PlaySoundClass* sound : GetPlaySoundClass(type, instanceID)) {
        // If 3 and 7 share a sound, a stop from 3 only takes 3 off and the sound plays on; a stop
        // from 7 then leaves no target, and it fades out.
        if (sound->RemoveTarget(instanceID) == 0) Stop({sound}, fadeTime);
    }
}

// A sound that is fading out still counts until it is complete, since the list leaves out only
// completed ones.
bool AudioController::IsSoundPlay(SOUND_TYPE type) const {
    return !GetPlaySoundClass(type).empty();
}

bool AudioController::IsSoundPlay(SOUND_TYPE type, int instanceID) const {
    return !GetPlaySoundClass(type, instanceID).empty();
}

void AudioController::SetSoundVolume(SOUND_TYPE type, std::string_view key, float value, int instanceID) {
    // An id of 0 means all sounds of the type, so it cannot pick out those made without an id.
    SetFactor(instanceID == 0 ? GetPlaySoundClass(type) : GetPlaySoundClass(type, instanceID), key, value);
}

void AudioController::PlayMusic(MUSIC_TYPE type) {
    PlayMusic(type, ScreenFadeTime());
}

// Other music is left playing, so changing tracks also takes a StopMusic. Without `isMusicOnce`, a
// second request for the same type starts a second track beside the first.
void AudioController::PlayMusic(MUSIC_TYPE type, float fadeTime, bool isMusicOnce) {
    // NONE would match any track in the search below.
    if (type == MUSIC_TYPE::NONE) return;
    PlaySoundClass* track = isMusicOnce ? First(GetPlaySoundClass(type)) : nullptr;
    if (!track) {
        // Music loops until it is stopped, and has neither tag nor target, so it is found by its
        // type.
        track = CreateSoundClass(0, AUDIO_TYPE::music, SOUND_TYPE::NONE, VOICE_TYPE::NONE, type, nullptr, true, "", 0);
        if (!track) return;
        // Set before Start, so that the track does not sound at full volume before its fade in
        // begins. A joined track skips this and keeps the fade factor it has.
        track->SetVolumeKoeff(PlaySoundClass::kFadeFactor, 0);
        Start(*track);
    }
    track->UpdateVolume();
    track->VolumeFade(FADE_TYPE::fadeIn, fadeTime, false);
}

void AudioController::PlayMusicOnce(MUSIC_TYPE type) {
    PlayMusic(type, ScreenFadeTime(), true);
}

void AudioController::StopMusic(MUSIC_TYPE type) {
    StopMusic(type, ScreenFadeTime());
}

void AudioController::StopMusic(MUSIC_TYPE type, float fadeTime) {
    Stop(GetPlaySoundClass(type), fadeTime);
}

// NONE is a wildcard here, so it asks whether there is any music at all.
bool AudioController::IsMusicPlay(MUSIC_TYPE type) const {
    return !GetPlaySoundClass(type).empty();
}

void AudioController::SetMusicVolume(MUSIC_TYPE type, std::string_view key, float value) {
    SetFactor(GetPlaySoundClass(type), key, value);
}

void AudioController::FadeMusic(FADE_TYPE fadeType, float time) {
    FadeByType(AUDIO_TYPE::music, fadeType, time);
}

// Reaches effects, music and voices alike, whatever their tag or target.
void AudioController::FadeAll(FADE_TYPE fadeType, float time) {
    Fade(List_PlaySound(), fadeType, time);
}

void AudioController::FadeByType(AUDIO_TYPE audioType, FADE_TYPE fadeType, float time) {
    // Here `none` is no wildcard.
    if (audioType != AUDIO_TYPE::none) Fade(GetPlaySoundClass(audioType), fadeType, time);
}

void AudioController::FadeByTag(FADE_TYPE fadeType, float time, std::string_view tag) {
    Fade(WithTag(List_PlaySound(), tag), fadeType, time);
}

void AudioController::StopAll(float time) {
    Stop(List_PlaySound(), time);
}

void AudioController::StopByTag(float time, std::string_view tag) {
    Stop(WithTag(List_PlaySound(), tag), time);
}

// Unlike StopSound with an id, this takes off no target: a sound shared by 3 and 7 stops for both
// when either id is given.
void AudioController::StopByInstanceID(int instanceID, float time) {
    Stop(GetPlaySoundClass(instanceID), time);
}

// A sound must pass all four tests, and those left at their defaults let everything through. The
// list's lock is held only while List_PlaySound copies, not during the tests.
Sounds AudioController::GetPlaySoundClass(AUDIO_TYPE audioType, SOUND_TYPE soundType, VOICE_TYPE voiceType,
                                          MUSIC_TYPE musicType) const {
    return Only(List_PlaySound(), [&](const PlaySoundClass& sound) {
        return (audioType == AUDIO_TYPE::none || audioType == sound.selfAudioType) &&
               Matches(soundType, sound.selfSoundType) && Matches(voiceType, sound.selfVoiceType) &&
               Matches(musicType, sound.selfMusicType);
    });
}

Sounds AudioController::GetPlaySoundClass(MUSIC_TYPE type) const {
    // The kind has to be named: with `none` and a wildcard type, effects and voices would pass as
    // well.
    return GetPlaySoundClass(AUDIO_TYPE::music, SOUND_TYPE::NONE, VOICE_TYPE::NONE, type);
}

Sounds AudioController::GetPlaySoundClass(SOUND_TYPE type) const {
    return GetPlaySoundClass(AUDIO_TYPE::sound, type);
}

Sounds AudioController::GetPlaySoundClass(SOUND_TYPE type, int instanceID) const {
    return WithTarget(GetPlaySoundClass(type), instanceID);
}

// Looks through every kind of sound, so one id can find an effect and a voice together.
Sounds AudioController::GetPlaySoundClass(int instanceID) const {
    return WithTarget(List_PlaySound(), instanceID);
}

}  // namespace hayloft
