/*
 * Drives the loading screen by averaging up to two parts, the least waiting time and the fetch.
 * The timer and the loader each update their part and call SetProgressUpdate, which moves the bar
 * and leaves at exactly 1.
 */
#include "game/LevelLoading.h"

#include "game/LevelLoading_Progress.h"
#include "platform/reflect/Type.h"
#include "platform/scene/Time.h"

namespace hayloft {

void LevelLoading::Describe(Type<LevelLoading>& type) {
    type.Base<GameMainClass>();
    type.Field("_minWaitTime", &LevelLoading::_minWaitTime);
    type.Field("_progress", &LevelLoading::_progress);
}

void LevelLoading::GameTouchInit() {
    // One that was kept enters again without being created again.
    instance = this;
    Object().SetActive(true);
    _loadingProgress = 0;
    _waitTimerProgress = 0;
    if (_progress) _progress->Init();
    GameMainClass::GameTouchInit();
}

void LevelLoading::OnSceneStart() {
    if (_minWaitTime > 0) {
        StartRoutine("OnWait_Timer", OnWait_Timer());
    } else {
        _waitTimerProgress = 1;
    }
    // Templates from the list need no fetch, so that part counts as done.
    if (_defaultInstantiate == LevelManager::INSTANTIATE_TYPE::prefab) _loadingProgress = 1;
}

Routine LevelLoading::OnWait_Timer() {
    for (float elapsed = 0; elapsed < _minWaitTime;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        // The clamp makes the last step exactly 1, which the test in SetProgressUpdate needs: 2.01
        // of 2 seconds would otherwise give 1.005.
        _waitTimerProgress = Clamp01(elapsed / _minWaitTime);
        SetProgressUpdate();
    }
}

void LevelLoading::OnLoading_Update(float t) {
    _loadingProgress = t;
    SetProgressUpdate();
}

void LevelLoading::SetProgressUpdate() {
    float sum = 0;
    float parts = 0;
    if (_minWaitTime > 0) {
        sum += _waitTimerProgress;
        ++parts;
    }
    if (_defaultInstantiate == LevelManager::INSTANTIATE_TYPE::bundleAssets) {
        sum += _loadingProgress;
        ++parts;
    }
    // With 0.5 of 2 seconds gone and the bundle fetched, this is (0.25 + 1) / 2 = 0.625. With no
    // parts it is 1, so the first call leaves.
    const float progress = parts > 0 ? sum / parts : 1;
    if (_progress) _progress->OnUpdate(progress);
    if (progress == 1) SetLevelNext();
}

}  // namespace hayloft
