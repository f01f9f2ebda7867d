#pragma once

#include "common/ObjectPoolItem.h"
#include "platform/core/Callback.h"
#include "touch/TouchObject.h"

namespace hayloft {

class LevelComplete_ItemSkin;
class ObjectSize;

// One thing that falls through the celebration. Its skin says how it looks and what a tap does.
class LevelComplete_Item : public ObjectPoolItem, public ITouchObject_Down {
public:
    static void Describe(Type<LevelComplete_Item>& type);

    Callback<void(LevelComplete_Item*)> OnItem_SetPool;

    // Lets it fall from above the view.
    void Init();
    void SetTouchable(bool flag) { _touchObject->SetTouchable(flag); }

    void OnTouch_Down(TouchObject*, const Touches&) override;

protected:
    void SetPool_Virtual() override;

private:
    void Fall();
    void Leave();
    void OnMove_Update(float y);
    void OnMove_Complete() { Leave(); }

    Ref<Transform> _scaleTransform;
    Ref<ObjectSize> _objectSize;
    Ref<TouchObject> _touchObject;
    Ref<LevelComplete_ItemSkin> _skin;
    Vec2 _itemSpeedRange{1};
    Vec2 _itemScaleRange{1};

    bool _isOut = false;
};

}  // namespace hayloft
