/*
 * Turns sound and music kinds into clip names, which are the enum members' own names. An effect
 * with several recordings also gets a random number from 1 up to its variant count.
 */
#include "audio/SoundDefines.h"

#include "platform/scene/Random.h"

namespace hayloft {
namespace {

template <class Enum>
std::string NameOrDigits(Enum value) {
    // A value that matches no member has an empty name and is written as its number instead.
    const std::string_view name = EnumName(value);
    return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

}  // namespace

std::string SoundDefines::GetSoundStrByType(SOUND_TYPE type) {
    const int variants = GetVariantCount(type);
    if (variants == 0) return NameOrDigits(type);
    // Common_egg has three variants, so the bounds are 1 and 4, the upper one excluded, and the
    // result is Common_egg_1, _2 or _3.
    return NameOrDigits(type) + "_" + std::to_string(Random::Range(1, variants + 1));
}

// Each count must match clips numbered from 1 without gaps. An effect not listed here is looked up
// by its bare name.
int SoundDefines::GetVariantCount(SOUND_TYPE type) {
    using enum SOUND_TYPE;
    switch (type) {
        case Animals_bird_tap:
        case Animals_bull_tap:
        case Animals_calf_tap:
        case Animals_chiken_walk:
        case Animals_dog_2_tap:
        case Animals_dog_bee_tap:
        case Animals_duck_tap:
        case Animals_foal_tap:
        case Animals_rabbit_squirell_eat:
        case Common_scissors:
            return 2;
        case Animals_bug_tap:
        case Animals_chiken_eat:
        case Animals_scarecrow:
        case Animals_chik_tap:
        case Common_egg:
        case Common_grass:
        case Common_sun:
        case Common_take_item:
        case Common_place:
            return 3;
        case Animals_girl_boy_bug_eat:
            return 5;
        case Common_bell:
            return 6;
        default:
            return 0;
    }
}

std::string MusicDefine::GetMusicStrByType(MUSIC_TYPE type) {
    return NameOrDigits(type);
}

}  // namespace hayloft
