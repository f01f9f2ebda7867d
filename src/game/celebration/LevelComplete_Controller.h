#pragma once

#include <vector>

#include "platform/core/Callback.h"
#include "platform/scene/PerRun.h"
#include "platform/scene/Transform.h"

namespace hayloft {

class LevelComplete_Item;
class ObjectPool;

// The reward for a finished level: for some seconds things to tap rain down in front of the blurred scene.
class LevelComplete_Controller : public Component {
public:
    static void Describe(Type<LevelComplete_Controller>& type);

    static inline Ref<LevelComplete_Controller> instance;

    void Play(Action onActionComplete);
    // Items in the air keep falling, and the blur stays for the scene change to switch off.
    void Stop();
    // Brings later items in front of earlier ones.
    void SetPosition();
    void OnItem_SetPool(LevelComplete_Item* item);

protected:
    void OnCreate() override { instance = this; }

private:
    void ChoosePool();
    void DropItem();
    Routine OnItems_Generation();
    Routine OnPlay_Delay();

    // The item sets take turns from level to level.
    static inline PerRun<int> _prevPoolId{-1};

    Ref<Transform> _transform;
    std::vector<Ref<ObjectPool>> _pools;

    Action _onActionComplete;
    Ref<ObjectPool> _pool;
    std::vector<Ref<LevelComplete_Item>> _items;
};

}  // namespace hayloft
