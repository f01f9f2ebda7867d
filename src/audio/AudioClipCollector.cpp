/*
 * Turns a sound's type into a content path, and the path into a loaded clip. A request for an
 * effect looks in the kept list first; on a miss it loads the clip and keeps it if collecting is
 * on. Music skips the list and goes to the shared resources at every request. The paths of damaged
 * clips are remembered on the one instance, so even the static loader goes through it.
 */
#include "audio/AudioClipCollector.h"

#include <algorithm>
#include <set>

#include "audio/SoundDefines.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/reflect/Type.h"

namespace hayloft {

void AudioClipCollector::Describe(Type<AudioClipCollector>& type) {
    type.Field("isLoadSoundFromAwake", &AudioClipCollector::isLoadSoundFromAwake);
    type.Field("isCollectLoadingSound", &AudioClipCollector::isCollectLoadingSound);
}

AudioClipCollector& AudioClipCollector::Instance() {
    // Nothing is assigned here: OnCreate sets `instance` as the component is added, and the return
    // relies on that.
    if (!instance) SceneObject::Create("AudioClipCollector").AddComponent<AudioClipCollector>();
    return *instance;
}

void AudioClipCollector::OnCreate() {
    // Set before loading, because LoadClip calls Instance(), which would make a second collector
    // if it still found none.
    instance = this;
    if (isLoadSoundFromAwake) LoadAll();
}

// Reads just the type that belongs to `audioType`, so callers pass NONE for the other two.
std::string AudioClipCollector::GetPath(AUDIO_TYPE audioType, SOUND_TYPE soundType, MUSIC_TYPE musicType,
                                        VOICE_TYPE voiceType) {
    const auto path = [](std::string_view kind, std::string_view name) {
        return fmt::format("Sounds/{0}/{1}", kind, name);
    };
    switch (audioType) {
        case AUDIO_TYPE::sound:
            return path("Effects", SoundDefines::GetSoundStrByType(soundType));
        case AUDIO_TYPE::music:
            return path("Music", MusicDefine::GetMusicStrByType(musicType));
        case AUDIO_TYPE::voice:
            return path("Voice", VoiceDefines::GetVoiceStrByType(voiceType));
        default:
            return path("", "");
    }
}

Asset<AudioClip> AudioClipCollector::LoadClip(AUDIO_TYPE audioType, SOUND_TYPE soundType, MUSIC_TYPE musicType,
                                              VOICE_TYPE voiceType) {
    // Built once, so that the check, the load and the record all mean the same variant; a second
    // call could draw another.
    const std::string path = GetPath(audioType, soundType, musicType, voiceType);
    // The content stays as it is for the whole run, so a damaged clip is not read again. Its reason is said the first
    // time; the line itself comes at every request, the same as for a missing clip, so that whoever looks for one
    // finds both.
    std::set<std::string>& damaged = Instance()._damaged;
    if (damaged.contains(path)) {
        Log::Error("Not found = {}", path);
        return nullptr;
    }
    try {
        return Resources::Common().Load<AudioClip>(path);
    } catch (const DamagedSound& refused) {
        Log::Error("Not found = {}: {}", path, refused.Reason());
        damaged.insert(path);
    } catch (const DataError&) {
        // Not remembered, unlike a damaged clip, so the next request tries to load it again.
        Log::Error("Not found = {}", path);
    }
    return nullptr;
}

std::optional<AudioClipCollector_Struct> AudioClipCollector::CreateStruct(SOUND_TYPE soundType) {
    Asset<AudioClip> clip = LoadClip(AUDIO_TYPE::sound, soundType, MUSIC_TYPE::NONE, VOICE_TYPE::NONE);
    // No entry without a clip is made, so a kept entry can be used without a test.
    if (!clip) return std::nullopt;
    return AudioClipCollector_Struct{
        .soundType = soundType,
        .soundPath = GetPath(AUDIO_TYPE::sound, soundType, MUSIC_TYPE::NONE, VOICE_TYPE::NONE),
        .audioClip = std::move(clip),
    };
}

// The pointer leads into the vector, so it holds only until an entry is added.
const AudioClipCollector_Struct* AudioClipCollector::FindStruct(SOUND_TYPE soundType) const {
    const auto found = std::ranges::find(list_AudioClipStruct, soundType, &AudioClipCollector_Struct::soundType);
    return found == list_AudioClipStruct.end() ? nullptr : &*found;
}

Asset<AudioClip> AudioClipCollector::GetAudioClip(SOUND_TYPE soundType) {
    if (const AudioClipCollector_Struct* kept = FindStruct(soundType)) return kept->audioClip;
    const std::optional<AudioClipCollector_Struct> loaded = CreateStruct(soundType);
    if (!loaded) return nullptr;
    if (isCollectLoadingSound) list_AudioClipStruct.push_back(*loaded);
    return loaded->audioClip;
}

Asset<AudioClip> AudioClipCollector::GetAudioClip(MUSIC_TYPE musicType) const {
    return LoadClip(AUDIO_TYPE::music, SOUND_TYPE::NONE, musicType, VOICE_TYPE::NONE);
}

Asset<AudioClip> AudioClipCollector::GetAudioClip(AUDIO_TYPE audioType, SOUND_TYPE soundType, MUSIC_TYPE musicType) {
    if (audioType == AUDIO_TYPE::sound) return GetAudioClip(soundType);
    if (audioType == AUDIO_TYPE::music) return GetAudioClip(musicType);
    // A voice has no loader here and gives none, without a log line.
    return nullptr;
}

// Fills the list whatever `isCollectLoadingSound` says, so later requests for these effects load
// nothing.
void AudioClipCollector::LoadAll() {
    for (const SOUND_TYPE soundType : EnumValues<SOUND_TYPE>()) {
        if (auto loaded = CreateStruct(soundType)) list_AudioClipStruct.push_back(std::move(*loaded));
    }
}

}  // namespace hayloft
