#pragma once

#include "camera/paralax/ParalaxItem.h"
#include "common/GeneralEnums.h"

namespace hayloft {

class ObjectPool_DefGet;
class ParalaxController;

// One depth of an endless background: a chain of pooled items, from the one that leaves the view first to one that
// waits to enter it. The chain turns round when the direction of motion does.
class ParalaxLayer : public Component {
public:
    using AXIS_DIRECTION = ParalaxEnums::AXIS_DIRECTION;
    using HIDE_ITEM_ACTION = ParalaxEnums::HIDE_ITEM_ACTION;
    using ITEM_ALLIGN = ParalaxEnums::ITEM_ALLIGN;
    using ITEM_STACK_UPDATE = ParalaxEnums::ITEM_STACK_UPDATE;
    using VALUE_TYPE = ParalaxEnums::VALUE_TYPE;

    static void Describe(Type<ParalaxLayer>& type);

    Event<void(ParalaxLayer*, ParalaxItem*)> OnLayer_ItemGeneration;

    void Init(ParalaxController* paralaxController);
    bool IsInit() const { return _isInit; }
    virtual ParalaxItem* GetItemPool();
    virtual void SetDistance(float dist);

    // In the order they were made.
    const std::vector<Ref<ParalaxItem>>& Items() const { return _items; }
    ParalaxItem* ItemFirst() const { return _itemFirst; }
    ParalaxItem* ItemLast() const { return _itemLast; }
    std::int64_t TotalGenItemsCount() const { return _totalGenItemsCount; }
    ITEM_ALLIGN FirstItemAllign(int axis) const { return axis == 0 ? _firstItemAllignX : _firstItemAllignY; }

    // The direction of motion: -1, 0 or 1 on each axis.
    IntVec2 AxisDirrectionSign() const { return _axisDirrectionSign; }
    void CalcAxisDirrection() { _axisDirrectionSign = DirectionFor(_curAxisSpeedKoeff); }
    // Whether the next move goes against that direction.
    bool CheckAxisDirrectionReverse() const;

    // A layer without a camera of its own measures against the game's.
    Transform* GetCameraTransform() const;
    // A corner of the view; 0 counts as the high side.
    Vec2 GetCamBorder(Vec2 sign) const;
    // Where items enter the view, and where they leave it.
    Vec2 GetCamBorder_Show() const { return GetCamBorder(-_axisDirrectionSign); }
    Vec2 GetCamBorder_Hide() const { return GetCamBorder(_axisDirrectionSign); }

    // Adds items until one waits outside the view.
    void Generation();
    // From the pool, in a new look, and not yet in the chain.
    ParalaxItem* GetItem();
    // The anchor of the next item, that of the very first, and the gap before it.
    Vec3 GetItemPosition() const;
    Vec3 GetItemPositionFirst() const;
    Vec3 GetItemOffset() const;

    void CheckItemsVisible();
    void RemoveItem(ParalaxItem* item);
    // Links the chain anew, by where its items are.
    void StackUpdate();

protected:
    virtual void Init_Virtual() {}

private:
    IntVec2 DirectionFor(Vec2 speedFactors) const;
    void Append(ParalaxItem& item);

    Ref<Transform> _transform;
    AXIS_DIRECTION _axisDirection = AXIS_DIRECTION::x;
    Vec2 _axisSpeedKoeff{1, 0};
    IntVec2 _axisDirrectionSign{1, 0};
    // Negative for no limit.
    int _maxItemsCount = -1;
    bool _isActiveGeneration = true;
    Ref<ObjectPool> _objectPool;
    Ref<ObjectPool_DefGet> _poolDefGet;

    // The gap between neighbours.
    VALUE_TYPE _itemBetweenOffsetXType = VALUE_TYPE::single;
    float _itemBetweenOffsetX = 0;
    Vec2 _itemBetweenOffsetRangeX{0};
    VALUE_TYPE _itemBetweenOffsetYType = VALUE_TYPE::single;
    float _itemBetweenOffsetY = 0;
    Vec2 _itemBetweenOffsetRangeY{0};

    HIDE_ITEM_ACTION _hideItemAction = HIDE_ITEM_ACTION::set_pool;
    ITEM_STACK_UPDATE _itemStackUpdate = ITEM_STACK_UPDATE::none;
    // Once the layer has started, no item is placed inside the view.
    bool _isGenerationOutOfView = false;

    // The first item's anchor, in views along the motion: from the camera, and then further on.
    VALUE_TYPE _startCameraOffsetXType = VALUE_TYPE::single;
    float _startCameraOffsetX = 0.5f;
    Vec2 _startCameraOffsetRangeX{0};
    VALUE_TYPE _startCameraOffsetYType = VALUE_TYPE::single;
    float _startCameraOffsetY = 0.5f;
    Vec2 _startCameraOffsetRangeY{0};
    CAMERA_TYPE _cameraType = CAMERA_TYPE::Main;
    VALUE_TYPE _startPositionOffsetXType = VALUE_TYPE::none;
    float _startPositionOffsetX = 0;
    Vec2 _startPositionOffsetRangeX{0};
    VALUE_TYPE _startPositionOffsetYType = VALUE_TYPE::none;
    float _startPositionOffsetY = 0;
    Vec2 _startPositionOffsetRangeY{0};
    ITEM_ALLIGN _firstItemAllignX = ITEM_ALLIGN::end;
    ITEM_ALLIGN _firstItemAllignY = ITEM_ALLIGN::end;

    std::vector<Ref<ParalaxItem>> _items;
    Ref<ParalaxController> _paralaxController;
    Vec2 _curAxisSpeedKoeff{0};
    Ref<ParalaxItem> _itemFirst;
    Ref<ParalaxItem> _itemLast;
    bool _isInit = false;
    std::int64_t _totalGenItemsCount = 0;
};

}  // namespace hayloft
