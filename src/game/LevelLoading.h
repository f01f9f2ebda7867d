#pragma once

#include "game/GameMainClass.h"
#include "game/LevelManager.h"

namespace hayloft {

class LevelLoading_Progress;

// The screen between two screens. It leaves by itself once the level has been fetched and its own least time is up.
class LevelLoading : public GameMainClass {
public:
    static void Describe(Type<LevelLoading>& type);

    // Fetching counts as progress only where levels come from bundles.
    void InitLoading(LevelManager::INSTANTIATE_TYPE type) { _defaultInstantiate = type; }
    void OnLoading_Update(float t);
    void OnLoading_Complete() { OnLoading_Update(1); }
    void SetProgressUpdate();

protected:
    void GameTouchInit() override;
    void OnSceneStart() override;
    // Loads nothing: the loader sees the cover close.
    void OnCameraFadeIn_Complete() override { StopWatchingTouches(); }

private:
    Routine OnWait_Timer();

    float _minWaitTime = 0;
    Ref<LevelLoading_Progress> _progress;

    LevelManager::INSTANTIATE_TYPE _defaultInstantiate = LevelManager::INSTANTIATE_TYPE::prefab;
    float _loadingProgress = 0;
    float _waitTimerProgress = 0;
};

}  // namespace hayloft
