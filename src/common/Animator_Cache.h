#pragma once

#include "platform/animator/Animator.h"
#include "platform/scene/PerRun.h"

namespace hayloft {

// A loaded clip, with the path that it came from.
struct Animator_Cache_Struct {
    std::string _path;
    Asset<AnimationClip> _animationClip;
};

// Replaces an animator's clips by those of the same names in a resource folder. Each is loaded once a run.
class Animator_Cache : public Component {
public:
    static void Describe(Type<Animator_Cache>& type);

    void Init(Animator* animator) { _animator = animator; }
    // Calls back when the clips are in place: at once, if they are already.
    void Cache(Action onCacheComplete);
    bool IsCache() const { return _isCache; }
    // None unless it has been loaded.
    static Asset<AnimationClip> GetAnimationClip(const std::string& path);
    void OnCacheComplete() { _onCacheComplete(); }

private:
    Routine CacheAnimationClips();

    Action _onCacheComplete;
    std::string _path;
    Ref<Animator> _animator;
    static inline PerRun<std::vector<Animator_Cache_Struct>> _cahcheStructs;
    bool _isCache = false;
};

}  // namespace hayloft
