/*
 * Loads a replacement for each clip of an animator and applies them together as overrides. Loaded
 * clips go into a static list that the instances share, so a path loaded by one is found there by
 * the next. Init has to supply the animator before Cache starts the routine.
 */
#include "common/Animator_Cache.h"

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/reflect/Type.h"

namespace hayloft {

void Animator_Cache::Describe(Type<Animator_Cache>& type) {
    type.Field("_path", &Animator_Cache::_path);
}

void Animator_Cache::Cache(Action onCacheComplete) {
    _onCacheComplete = std::move(onCacheComplete);
    if (_isCache) return OnCacheComplete();
    StartRoutine("CacheAnimationClips", CacheAnimationClips());
}

Asset<AnimationClip> Animator_Cache::GetAnimationClip(const std::string& path) {
    const auto found = std::ranges::find(*_cahcheStructs, path, &Animator_Cache_Struct::_path);
    return found == _cahcheStructs->end() ? nullptr : found->_animationClip;
}

Routine Animator_Cache::CacheAnimationClips() {
    const std::vector<Asset<AnimationClip>> clips = _animator->Clips();
    Animator::Overrides overrides;
    for (const Asset<AnimationClip>& clip : clips) {
        const std::string path = std::filesystem::path(_path) / clip->name;
        Asset<AnimationClip> replacement = GetAnimationClip(path);
        if (!replacement) {
            co_await AnimationClip::LoadAsync(path, replacement);
            if (!replacement) {
                Log::Debug("AnimCacheError = {}", path);
                // A clip that does not load gets no override, and the loop goes on with the
                // others. The callback still comes at the end, so it does not prove that each clip
                // was replaced.
                continue;
            }
            _cahcheStructs->push_back({path, replacement});
        }
        overrides.emplace_back(clip, replacement);
    }
    _animator->ApplyOverrides(overrides);
    // Set only after the overrides are applied, since from here on Cache calls back without doing
    // any work.
    _isCache = true;
    OnCacheComplete();
}

}  // namespace hayloft
