#pragma once

#include <string>

#include "audio/SoundTypes.h"

namespace hayloft {

// The clip names and the volume of effects.
class SoundDefines {
public:
    // For an effect with variants, the name of one drawn at random.
    static std::string GetSoundStrByType(SOUND_TYPE type);
    // 0 for an effect that has just the one clip.
    static int GetVariantCount(SOUND_TYPE type);
    static float GetVolume() { return 1; }
};

// The clip names and the volume of music.
class MusicDefine {
public:
    static std::string GetMusicStrByType(MUSIC_TYPE type);
    static float GetVolume() { return 1; }
};

// The clip names and the volume of voices.
class VoiceDefines {
public:
    static std::string GetVoiceStrByType(VOICE_TYPE) { return ""; }
    static float GetVolume() { return 0.85f; }
};

}  // namespace hayloft
