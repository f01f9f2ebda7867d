/*
 * Runs the celebration after a level. Play chooses an item set and starts two routines: one drops
 * waves of pooled items, the other waits out the fixed time and then calls Stop. An item taken
 * from the pool is listed in _items, whose order gives its depth, and is struck off through
 * OnItem_SetPool when it goes back.
 */
#include "game/celebration/LevelComplete_Controller.h"

#include "audio/AudioController.h"
#include "camera/CameraController.h"
#include "common/ObjectPool.h"
#include "game/celebration/LevelComplete_Item.h"
#include "platform/reflect/Type.h"
#include "platform/scene/Random.h"
#include "touch/TouchController.h"

namespace hayloft {
namespace {

constexpr float kCelebrationTime = 9;
constexpr int kMostItemsInWave = 3;
constexpr Vec2 kWavePause{0.25f, 0.5f};
constexpr float kDepthStep = 0.001f;

}  // namespace

void LevelComplete_Controller::Describe(Type<LevelComplete_Controller>& type) {
    type.Field("_transform", &LevelComplete_Controller::_transform).OrOwn().Required();
    type.Field("_pools", &LevelComplete_Controller::_pools).Required();
}

void LevelComplete_Controller::Play(Action onActionComplete) {
    _onActionComplete = std::move(onActionComplete);
    // Touch moves from the def objects to the levelcomplete ones for the length of the
    // celebration; Stop unlocks both again through the tag all.
    TouchController::instance->LockWatchObject(TOUCH_OBJECT_TAG::def, true);
    TouchController::instance->LockWatchObject(TOUCH_OBJECT_TAG::levelcomplete, false);
    AudioController::Instance().PlaySound(SOUND_TYPE::Common_finish);
    ChoosePool();
    CameraController::instance->BlurEnable(true);
    StartRoutine("OnItems_Generation", OnItems_Generation());
    StartRoutine("OnPlay_Delay", OnPlay_Delay());
}

void LevelComplete_Controller::Stop() {
    StopRoutine("OnItems_Generation");
    // Taken out of the member before it is called, so a callback that starts a new Play does not
    // overwrite the one that is running.
    const Action onComplete = _onActionComplete.Take();
    TouchController::instance->LockWatchObject(TOUCH_OBJECT_TAG::all, false);
    onComplete();
}

void LevelComplete_Controller::ChoosePool() {
    int& poolId = *_prevPoolId;
    // The reference writes the choice back for the next level. The first one, at -1, is random,
    // and later ones go up by one and wrap: with three pools, 2 becomes 3 and then 0. There must
    // be at least one pool.
    poolId = poolId < 0 ? Random::Index(_pools.size()) : poolId + 1;
    if (poolId >= std::ssize(_pools)) poolId = 0;
    _pool = _pools[poolId];
}

Routine LevelComplete_Controller::OnPlay_Delay() {
    co_await Seconds(kCelebrationTime);
    Stop();
}

Routine LevelComplete_Controller::OnItems_Generation() {
    // Has no end of its own; Stop ends it by the name that Play gave it.
    while (true) {
        for (int left = Random::Range(1, kMostItemsInWave + 1); left > 0; --left) DropItem();
        co_await Seconds(Random::Range(kWavePause));
    }
}

void LevelComplete_Controller::DropItem() {
    auto* item = _pool->Get<LevelComplete_Item>();
    if (!item) return;
    // Callback, parent and depth are set before Init starts the fall. The fall moves only x and y,
    // so the depth stays.
    item->OnItem_SetPool = {this, &LevelComplete_Controller::OnItem_SetPool};
    item->GetTransform().SetParent(_transform);
    _items.emplace_back(item);
    SetPosition();
    item->Init();
}

void LevelComplete_Controller::SetPosition() {
    for (size_t i = 0; i < _items.size(); ++i) {
        // With the parent at z 0, the third item gets -0.002.
        _items[i]->GetTransform().SetDepth(_transform->Position().z - kDepthStep * static_cast<float>(i));
    }
}

void LevelComplete_Controller::OnItem_SetPool(LevelComplete_Item* item) {
    std::erase_if(_items, [item](const LevelComplete_Item* listed) { return listed == item; });
}

}  // namespace hayloft
