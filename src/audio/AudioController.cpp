// The life of a sound, from its making to its removal. What callers can ask for is in AudioControllerRequests.cpp.
#include "audio/AudioController.h"

#include "audio/AudioClipCollector.h"
#include "audio/SoundDefines.h"
#include "game/ConfigGames.h"
#include "game/ConfigMain.h"
#include "platform/core/Log.h"
#include "platform/reflect/Type.h"

namespace hayloft {
namespace {

// A kind of sound that is switched off in the settings is still made, with a factor of 0 in place
// of 1. The settings are read here once, as the sound is made. Whatever is neither voice nor music
// counts as an effect.
void ApplySettings(PlaySoundClass& sound) {
    using AUDIO_TYPE = PlaySoundClass::AUDIO_TYPE;
    ConfigGames::Init();
    if (sound.selfAudioType == AUDIO_TYPE::voice) {
        sound.SetVolumeKoeff(PlaySoundClass::kVoiceFactor, ConfigMain::IsPlayVoice() ? 1 : 0);
        sound.SetVolumeKoeff(PlaySoundClass::kDefaultFactor, VoiceDefines::GetVolume());
    } else if (sound.selfAudioType == AUDIO_TYPE::music) {
        sound.SetVolumeKoeff(PlaySoundClass::kMusicFactor, ConfigMain::IsPlayMusic() ? 1 : 0);
    } else {
        sound.SetVolumeKoeff(PlaySoundClass::kSfxFactor, ConfigMain::IsPlaySfx() ? 1 : 0);
    }
}

}  // namespace

AudioController& AudioController::Instance() {
    // At the top level, where no screen takes it along.
    if (!instance) SceneObject::Create("AudioController").AddComponent<AudioController>();
    return *instance;
}

void AudioController::OnCreate() {
    instance = this;
}

void AudioController::OnFocus(bool hasFocus) {
    // Losing the focus does nothing here; only its return lifts the pause, and only for sounds
    // that have started.
    if (!hasFocus) return;
    for (PlaySoundClass* sound : List_PlaySound()) {
        if (sound->HasStarted()) sound->SetPause(false);
    }
}

// Workers erase from the list on their own threads, hence the lock. Callers get a copy and can
// start or stop sounds while they walk through it. The pointers own nothing, so they are not for
// keeping.
AudioController::Sounds AudioController::List_PlaySound() const {
    const std::scoped_lock guard(_lock);
    Sounds sounds;
    for (PlaySoundClass* sound : list_PlaySound) {
        if (sound && !sound->IsComplete()) sounds.push_back(sound);
    }
    return sounds;
}

AudioSource& AudioController::GetAudioSource() {
    return Object().AddComponent<AudioSource>();
}

void AudioController::AddAudioSource(AudioSource& source) {
    source.Object().DestroyComponent(source);
}

PlaySoundClass* AudioController::CreateSoundClass(float delay, AUDIO_TYPE audioType, SOUND_TYPE soundType,
                                                  VOICE_TYPE voiceType, MUSIC_TYPE musicType,
                                                  Transform* targetTransform, bool isLoop, std::string_view tag,
                                                  int instanceID) {
    // Tested before anything is added, so a refused request leaves no component behind.
    if (*isAudioControllerLock) return nullptr;

    auto& sound = Object().AddComponent<PlaySoundClass>();
    sound.selfAudioType = audioType;
    sound.selfSoundType = soundType;
    sound.selfVoiceType = voiceType;
    sound.selfMusicType = musicType;
    // Needs `selfAudioType`, which picks the factor, so it comes after the types are set.
    ApplySettings(sound);

    Asset<AudioClip> clip = AudioClipCollector::Instance().GetAudioClip(audioType, soundType, musicType);
    // A missing clip does not end the request: the sound is still built and returned. A voice
    // comes this way each time, as the collector serves only effects and music here.
    if (!clip) Log::Error("Sound not found");
    sound.SetAudioPath(std::move(clip), &GetAudioSource(), isLoop);
    sound.SetPlayDelay(delay, true);
    sound.SetInstanceTag(tag);
    sound.AddTarget(targetTransform, instanceID);
    sound.SetParent(this);
    return &sound;
}

void AudioController::Start(PlaySoundClass& sound) {
    {
        // The inner block frees the lock before Play, because a std::mutex cannot be taken twice
        // by one thread and Play may need the list. Listing comes first, so the sound can be found
        // from its start.
        const std::scoped_lock guard(_lock);
        list_PlaySound.emplace_back(&sound);
    }
    sound.Play();
}

void AudioController::OnPlaySoundClass_PlayComplete(PlaySoundClass& sound) {
    if (AudioSource* source = sound.GetAudioSource()) AddAudioSource(*source);
    Object().DestroyComponent(sound);

    // Drops only finished workers: destroying a future from std::async waits for its thread, which
    // would hold up the caller.
    std::erase_if(_workers, [](const std::future<void>& worker) {
        return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // The future must be kept, since a discarded one would wait for the worker right here.
    _workers.push_back(std::async(std::launch::async, ThreadListRemove(sound)));
}

std::function<void()> AudioController::ThreadListRemove(PlaySoundClass& sound) {
    // The sound may be freed at any moment, and a new one take its address. So the worker only compares Refs, and
    // knows a freed sound by its Ref reading as none.
    return [this, ended = Ref<PlaySoundClass>(&sound)] {
        const std::scoped_lock guard(_lock);
        // Also clears entries whose sound is already freed, so a later worker may find nothing
        // left to do.
        std::erase_if(list_PlaySound, [&](const Ref<PlaySoundClass>& listed) { return listed == ended || !listed; });
    };
}

}  // namespace hayloft
