#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "audio/SoundTypes.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"

namespace hayloft {

class AudioController;

// An object that asked for a sound.
struct PlaySoundClassTarget {
    Ref<Transform> _transform;
    int _instanceID = 0;
};

// One playing sound, made and destroyed by the AudioController; hold it in a Ref. Its volume is the product of named
// factors, so that the settings and a fade never overwrite each other.
class PlaySoundClass : public Component {
public:
    NAMED_MEMBER_ENUM(AUDIO_TYPE, none, voice, music, sound);
    NAMED_MEMBER_ENUM(FADE_TYPE, fadeIn, fadeOut, none);
    NAMED_MEMBER_ENUM(AUDIO_EVENT, play_start, play_complete, play_start_defore_delay);

    static constexpr std::string_view kSfxFactor = "IsPlaySfx";
    static constexpr std::string_view kMusicFactor = "IsPlayMusic";
    static constexpr std::string_view kVoiceFactor = "IsPlayVoice";
    static constexpr std::string_view kDefaultFactor = "default";
    static constexpr std::string_view kFadeFactor = "fade";

    const std::string& InstanceTag() const { return instanceTag; }
    void SetInstanceTag(std::string_view tag) { instanceTag = tag; }
    AudioSource* GetAudioSource() const { return audioSource; }
    // In real time since start-up; -1 while the sound waits for its delay.
    float TimePlayBegin() const { return timePlayBegin; }
    bool HasStarted() const { return timePlayBegin >= 0; }
    // A completed sound is gone at the end of the frame.
    bool IsComplete() const { return _isComplete; }

    bool SetAudioPath(Asset<AudioClip> clip, AudioSource* source, bool loops);
    void SetPlayDelay(float delay, bool isTimeScaleIgnore);
    void SetParent(AudioController* parent);

    void AddTarget(Transform* transform, int instanceID);
    // Removes the first with that id, and returns how many targets remain.
    int RemoveTarget(int instanceID);
    bool CheckTarget(int instanceID) const;
    bool CheckTarget(const Transform* transform) const;

    // -1 when there is no such factor.
    float GetVolumeKoeff(std::string_view key) const;
    void SetVolumeKoeff(std::string_view key, float value);
    void RemoveVolumeKoeff(std::string_view key);
    float GetVolume() const;
    void UpdateVolume();
    // Replaces any running fade, even one that was to end the sound. It begins when the sound does.
    void VolumeFade(FADE_TYPE fadeType, float time, bool isDestroy);

    void Play();
    void SetPause(bool flag);
    // Ends the sound; only the first call counts.
    void OnPlayComplete();

    AUDIO_TYPE selfAudioType = AUDIO_TYPE::none;
    VOICE_TYPE selfVoiceType = VOICE_TYPE::NONE;
    SOUND_TYPE selfSoundType = SOUND_TYPE::NONE;
    MUSIC_TYPE selfMusicType = MUSIC_TYPE::NONE;

private:
    Routine OnPlayWithDelay();
    Routine OnVolumeFadeUpdate(float from, float to, float time, bool isDestroy);

    std::string instanceTag;
    std::map<std::string, float, std::less<>> dictVolumeKoeff;
    Ref<AudioSource> audioSource;
    std::vector<PlaySoundClassTarget> _targets;
    float playDelay = 0;
    bool playDelayTimeScaleIgnore = false;  // Despite its name: when set, the delay runs in game time.
    bool isLoop = false;
    float timePlayBegin = -1;
    Ref<AudioController> m_parent;
    bool _isComplete = false;
};

}  // namespace hayloft
