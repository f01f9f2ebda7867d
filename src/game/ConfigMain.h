#pragma once

#include <string>

#include "platform/scene/PerRun.h"

namespace hayloft {

// The flags that the sound engine obeys, and typed access to the preference store.
class ConfigMain {
public:
    ConfigMain() = delete;

    static const std::string& CurrentLanguage() { return *currentLanguage; }

    // A change of the music or effects flag also reaches the sounds that are playing.
    static bool IsPlayMusic();
    static void SetIsPlayMusic(bool isOn);
    static bool IsPlaySfx();
    static void SetIsPlaySfx(bool isOn);
    static bool IsPlayVoice();
    static void SetIsPlayVoice(bool isOn) { *isPlayVoice = isOn; }

    // Each write is saved at once.
    static void SetInt(const std::string& key, int val);
    static void SetFloat(const std::string& key, float val);
    static void SetBool(const std::string& key, bool val) { SetInt(key, val ? 1 : 0); }
    static int GetInt(const std::string& key, int defVal);
    static float GetFloat(const std::string& key, float defVal);
    // Any number but 0 reads as true; one that is not 1 either is said in a line.
    static bool GetBool(const std::string& key, bool defVal);

private:
    static inline PerRun<std::string> currentLanguage{"en"};
    static inline PerRun<bool> isPlayMusic{true};
    static inline PerRun<bool> isPlayVoice{true};
    static inline PerRun<bool> isPlaySfx{true};
};

}  // namespace hayloft
