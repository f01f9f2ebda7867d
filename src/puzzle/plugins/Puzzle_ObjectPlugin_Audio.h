#pragma once

#include "audio/SoundTypes.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_SkeletonAnim.h"

namespace hayloft {

// The sound that goes with an animation key.
struct Puzzle_ObjectPlugin_AudioStruct {
    static void Describe(Type<Puzzle_ObjectPlugin_AudioStruct>& type);

    std::string _key;
    // The key's animations that it is for; all of them when empty.
    std::vector<std::string> _names;
    SOUND_TYPE _soundType = SOUND_TYPE::NONE;
    // Not started again while it plays.
    bool _isPlayOnce = false;
    // Loops until the next animation starts.
    bool _isPlayLoop = false;
    float _fadeInTime = 0;
    float _fadeOutTime = 0;
};

// Its owner's sounds: on a press, on being placed, and along with its animations.
class Puzzle_ObjectPlugin_Audio : public Puzzle_ObjectPlugin {
public:
    static void Describe(Type<Puzzle_ObjectPlugin_Audio>& type);

    const Puzzle_ObjectPlugin_AudioStruct* GetAudioStruct(std::string_view anim_key, std::string_view anim_name) const;

    void OnTouch_Down(const Touches&) override;
    void SetCollect_Complete() override;

private:
    void init() override;
    void OnSkeletonAnim_AnimationStart();
    void OnSkeletonAnim_AnimationComplete(std::string_view anim_key, std::string_view anim_name);

    SOUND_TYPE _collectSound = SOUND_TYPE::NONE;
    SOUND_TYPE _touchDownSound = SOUND_TYPE::NONE;
    std::vector<Puzzle_ObjectPlugin_AudioStruct> _structs;
    Ref<Puzzle_ObjectPlugin_SkeletonAnim> _pluginSkeleton;
};

}  // namespace hayloft
