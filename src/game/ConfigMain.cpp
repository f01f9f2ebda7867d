/*
 * Keeps the music, effects and voice flags in memory and passes typed reads and writes on to the
 * preference store. The flag readers run ConfigGames::Init first, so its work is done before the
 * answer is taken. The setters for music and effects also push a volume to the audio controller.
 */
#include "game/ConfigMain.h"

#include "audio/AudioController.h"
#include "game/ConfigGames.h"
#include "platform/core/Log.h"
#include "platform/system/Preferences.h"

namespace hayloft {

bool ConfigMain::IsPlayMusic() {
    ConfigGames::Init();
    return *isPlayMusic;
}

void ConfigMain::SetIsPlayMusic(bool isOn) {
    *isPlayMusic = isOn;
    // The flag becomes one factor of the volume, 1 or 0, under its own name. Playing music is
    // silenced and not stopped, so switching back on lets it be heard again.
    AudioController::Instance().SetMusicVolume(MUSIC_TYPE::ALL, PlaySoundClass::kMusicFactor, isOn ? 1 : 0);
}

bool ConfigMain::IsPlaySfx() {
    ConfigGames::Init();
    return *isPlaySfx;
}

void ConfigMain::SetIsPlaySfx(bool isOn) {
    *isPlaySfx = isOn;
    AudioController::Instance().SetSoundVolume(SOUND_TYPE::ALL, PlaySoundClass::kSfxFactor, isOn ? 1 : 0);
}

bool ConfigMain::IsPlayVoice() {
    ConfigGames::Init();
    return *isPlayVoice;
}

void ConfigMain::SetInt(const std::string& key, int val) {
    Preferences::SetInt(key, val);
    Preferences::Save();
}

void ConfigMain::SetFloat(const std::string& key, float val) {
    Preferences::SetFloat(key, val);
    Preferences::Save();
}

int ConfigMain::GetInt(const std::string& key, int defVal) {
    return Preferences::GetInt(key, defVal);
}

float ConfigMain::GetFloat(const std::string& key, float defVal) {
    return Preferences::GetFloat(key, defVal);
}

// A missing key gives `defVal`. A stored 0 is false and 1 is true; a stored 2 is true as well,
// after a warning.
bool ConfigMain::GetBool(const std::string& key, bool defVal) {
    const std::optional<double> stored = Preferences::Find(key);
    if (!stored) return defVal;
    if (*stored != 0 && *stored != 1) {
        Log::Warning("The stored \"{}\" of {} is neither 0 nor 1, so it reads as on", key, *stored);
    }
    return *stored != 0;
}

}  // namespace hayloft
