#pragma once

#include <functional>
#include <future>
#include <mutex>
#include <string_view>
#include <vector>

#include "audio/PlaySoundClass.h"
#include "audio/SoundTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/PerRun.h"

namespace hayloft {

// The game's sound engine: `AudioController::Instance().PlaySound(SOUND_TYPE::Common_bell)`. It plays effects and
// music, and finds, fades and stops them by type, tag or the id of whoever asked. It outlasts every screen.
class AudioController : public Component {
public:
    using AUDIO_TYPE = PlaySoundClass::AUDIO_TYPE;
    using FADE_TYPE = PlaySoundClass::FADE_TYPE;
    using Sounds = std::vector<PlaySoundClass*>;

    // Made on first use.
    static AudioController& Instance();

    static inline Ref<AudioController> instance;
    // While set, no new sound is made.
    static inline PerRun<bool> isAudioControllerLock;

    // Each of these gives the sound, or none for SOUND_TYPE::NONE and while locked.
    PlaySoundClass* PlaySound(SOUND_TYPE soundType, float delay, bool isLoop, bool isSoundOnce, float fadeTime,
                              FADE_TYPE fadeType, int instanceID = 0, std::string_view tag = "",
                              Transform* targetTransform = nullptr);
    PlaySoundClass* PlaySound(SOUND_TYPE type, float delay = 0);
    PlaySoundClass* PlaySound(SOUND_TYPE type, int instanceID);
    PlaySoundClass* PlaySound(SOUND_TYPE type, Transform* target);
    PlaySoundClass* PlaySound(SOUND_TYPE type, std::string_view tag);
    // Joins an effect of that type if one is playing, and fades it back in.
    PlaySoundClass* PlaySoundOnce(SOUND_TYPE type, bool isLoop = false, float fadeTime = 0, int instanceID = 0,
                                  Transform* target = nullptr);
    PlaySoundClass* PlaySoundLoop(SOUND_TYPE type, float fadeTime, int instanceID = 0, Transform* target = nullptr);
    PlaySoundClass* PlaySoundLoop(SOUND_TYPE type, float fadeTime, Transform* target);
    PlaySoundClass* PlaySoundLoop(SOUND_TYPE type, float fadeTime, std::string_view tag);
    PlaySoundClass* PlaySoundLoop(SOUND_TYPE type, float fadeTime, float delay);
    // Plays nothing when the earliest start of such an effect, less the present time, is under `time`.
    PlaySoundClass* PlaySoundAfterTime(SOUND_TYPE type, float time);

    void StopSound(SOUND_TYPE type, float fadeTime);
    // A sound that others have joined plays on for them.
    void StopSound(SOUND_TYPE type, float fadeTime, int instanceID);
    bool IsSoundPlay(SOUND_TYPE type) const;
    bool IsSoundPlay(SOUND_TYPE type, int instanceID) const;
    void SetSoundVolume(SOUND_TYPE type, std::string_view key, float value, int instanceID = 0);

    // Without a time of their own, these fade as long as the screen does.
    void PlayMusic(MUSIC_TYPE type);
    void PlayMusic(MUSIC_TYPE type, float fadeTime, bool isMusicOnce = false);
    void PlayMusicOnce(MUSIC_TYPE type);
    void StopMusic(MUSIC_TYPE type);
    void StopMusic(MUSIC_TYPE type, float fadeTime);
    bool IsMusicPlay(MUSIC_TYPE type) const;
    void SetMusicVolume(MUSIC_TYPE type, std::string_view key, float value);
    void FadeMusic(FADE_TYPE fadeType, float time);

    void FadeAll(FADE_TYPE fadeType, float time);
    void FadeByType(AUDIO_TYPE audioType, FADE_TYPE fadeType, float time);
    void FadeByTag(FADE_TYPE fadeType, float time, std::string_view tag);
    void StopAll(float time = 0);
    void StopByTag(float time, std::string_view tag);
    void StopByInstanceID(int instanceID, float time);

    // Oldest first, and without the completed ones, so that no result depends on when a worker runs.
    Sounds List_PlaySound() const;
    Sounds GetPlaySoundClass(AUDIO_TYPE audioType, SOUND_TYPE soundType = SOUND_TYPE::NONE,
                             VOICE_TYPE voiceType = VOICE_TYPE::NONE, MUSIC_TYPE musicType = MUSIC_TYPE::NONE) const;
    Sounds GetPlaySoundClass(MUSIC_TYPE type) const;
    Sounds GetPlaySoundClass(SOUND_TYPE type) const;
    Sounds GetPlaySoundClass(SOUND_TYPE type, int instanceID) const;
    Sounds GetPlaySoundClass(int instanceID) const;

    // Adds a source to the engine's object.
    AudioSource& GetAudioSource();
    // Takes a source back, which destroys it.
    void AddAudioSource(AudioSource& source);

protected:
    void OnCreate() override;
    void OnFocus(bool hasFocus) override;

private:
    friend class PlaySoundClass;

    PlaySoundClass* CreateSoundClass(float delay, AUDIO_TYPE audioType, SOUND_TYPE soundType, VOICE_TYPE voiceType,
                                     MUSIC_TYPE musicType, Transform* targetTransform, bool isLoop,
                                     std::string_view tag, int instanceID);
    void Start(PlaySoundClass& sound);
    void OnPlaySoundClass_PlayStart(PlaySoundClass&) {}
    void OnPlaySoundClass_PlayComplete(PlaySoundClass& sound);
    std::function<void()> ThreadListRemove(PlaySoundClass& sound);

    mutable std::mutex _lock;
    std::vector<Ref<PlaySoundClass>> list_PlaySound;
    // Last, so that destruction waits for the workers while the list and its lock are still there.
    std::vector<std::future<void>> _workers;
};

}  // namespace hayloft
