#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "audio/PlaySoundClass.h"
#include "audio/SoundTypes.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace hayloft {

// An effect's clip, as the collector keeps it.
struct AudioClipCollector_Struct {
    SOUND_TYPE soundType = SOUND_TYPE::NONE;
    std::string soundPath;  // Drawn anew, so it may name another variant than `audioClip` is.
    Asset<AudioClip> audioClip;
};

// Loads clips by their type, and can keep the effects. A kept effect always plays the variant that was drawn first.
class AudioClipCollector : public Component {
public:
    using AUDIO_TYPE = PlaySoundClass::AUDIO_TYPE;

    static void Describe(Type<AudioClipCollector>& type);
    // Makes one when the start scene has none.
    static AudioClipCollector& Instance();

    static std::string GetPath(AUDIO_TYPE audioType, SOUND_TYPE soundType, MUSIC_TYPE musicType, VOICE_TYPE voiceType);
    // A missing clip is logged as an error at every request, and so is a damaged one, with what is wrong with it the
    // first time; both give none.
    static Asset<AudioClip> LoadClip(AUDIO_TYPE audioType, SOUND_TYPE soundType, MUSIC_TYPE musicType,
                                     VOICE_TYPE voiceType);
    static std::optional<AudioClipCollector_Struct> CreateStruct(SOUND_TYPE soundType);

    const AudioClipCollector_Struct* FindStruct(SOUND_TYPE soundType) const;
    Asset<AudioClip> GetAudioClip(SOUND_TYPE soundType);
    Asset<AudioClip> GetAudioClip(MUSIC_TYPE musicType) const;
    Asset<AudioClip> GetAudioClip(AUDIO_TYPE audioType, SOUND_TYPE soundType, MUSIC_TYPE musicType);
    // Tries every member of SOUND_TYPE, so NONE and ALL are logged as not found.
    void LoadAll();

    static inline Ref<AudioClipCollector> instance;

    bool isLoadSoundFromAwake = false;
    bool isCollectLoadingSound = false;
    std::vector<AudioClipCollector_Struct> list_AudioClipStruct;

protected:
    void OnCreate() override;

private:
    // The paths of the clips that are damaged.
    std::set<std::string> _damaged;
};

}  // namespace hayloft
