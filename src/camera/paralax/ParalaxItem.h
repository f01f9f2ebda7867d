#pragma once

#include "camera/paralax/ParalaxEnums.h"
#include "common/ObjectPoolItem.h"
#include "platform/render/SpriteRenderer.h"

namespace hayloft {

class ObjectSize;
class ParalaxLayer;

// One link of a parallax layer's chain. It knows whether it is in view, and can vary its look at every use.
class ParalaxItem : public ObjectPoolItem {
public:
    // Not yet in the view, in it, and gone from it.
    NAMED_MEMBER_ENUM(VISIBLE_STATE, not_show, show, hide);
    using AXIS_DIRECTION = ParalaxEnums::AXIS_DIRECTION;
    using VALUE_TYPE = ParalaxEnums::VALUE_TYPE;

    static void Describe(Type<ParalaxItem>& type);

    void Init(ParalaxLayer* layer, ParalaxItem* itemNext, Vec3 pos);
    virtual void SetDistance(Vec2 dist);
    // Each of these says whether it may have changed the item's bounds.
    virtual bool SetFlip();
    virtual bool SetScale();
    virtual bool SetSkin();
    void RemoveManual();

    // The neighbours ahead and behind.
    ParalaxItem* ItemNext() const { return _itemNext; }
    ParalaxItem* ItemPrev() const { return _itemPrev; }
    void SetItemNext(ParalaxItem* item) { _itemNext = item; }
    void SetItemPrev(ParalaxItem* item) { _itemPrev = item; }
    void Reverse() { std::swap(_itemNext, _itemPrev); }

    bool IsFlip() const { return _isFlip; }
    // While this is off, the layer neither moves nor hides it.
    bool IsUpdateEnable() const { return _isUpdateEnable; }
    void SetIsUpdateEnable(bool isEnabled) { _isUpdateEnable = isEnabled; }
    IntVec2 AxisDirrectionSign() const;
    ObjectSize& GetObjectSize() const { return *_objectSize; }
    // The middle of the edge, or the corner, of its bounds that lies in that direction.
    Vec2 Edge(IntVec2 direction) const;
    // From the point of its bounds that goes on the anchor to its position.
    Vec3 GetItemAllign() const;

    VISIBLE_STATE VisibleState() const { return _visibleState; }
    VISIBLE_STATE GetVisibleState() const;
    void UpdateVisibleState();
    // These move its front ahead, so that it shows earlier, and its back further back, so that it hides later.
    Vec2 PositionShowCorrect(Vec2 point) const;
    Vec2 PositionHideCorrect(Vec2 point) const;
    float GetShowCorrectionX() const {
        return Correction(_showCorrectionXType, _showCorrectionX, _showCorrectionRangeX);
    }
    float GetShowCorrectionY() const {
        return Correction(_showCorrectionYType, _showCorrectionY, _showCorrectionRangeY);
    }
    float GetHideCorrectionX() const {
        return Correction(_hideCorrectionXType, _hideCorrectionX, _hideCorrectionRangeX);
    }
    float GetHideCorrectionY() const {
        return Correction(_hideCorrectionYType, _hideCorrectionY, _hideCorrectionRangeY);
    }

protected:
    virtual void SetDistance_Virtual(Vec2 /*dist*/) {}
    virtual void OnItem_Show() {}
    virtual void OnItem_Hide() {}
    virtual void Init_Virtual() {}
    virtual void OnItem_SetStartPos(Vec3 pos);

private:
    static float Correction(VALUE_TYPE type, float single, Vec2 range) {
        return type == VALUE_TYPE::single ? single : Random::Range(range);
    }

    Ref<ObjectSize> _objectSize;
    VALUE_TYPE _scaleType = VALUE_TYPE::none;
    Ref<Transform> _scaleTransform;
    float _scaleValue = 1;
    Vec2 _scaleRange{1};
    bool _isUseFlip = false;
    Ref<Transform> _flipTransform;

    // Despite its name, the axes on which the hide corrections apply.
    AXIS_DIRECTION _showCorrectionAxisDirrection = AXIS_DIRECTION::none;
    VALUE_TYPE _showCorrectionXType = VALUE_TYPE::none;
    float _showCorrectionX = 0;
    Vec2 _showCorrectionRangeX{0};
    VALUE_TYPE _showCorrectionYType = VALUE_TYPE::none;
    float _showCorrectionY = 0;
    Vec2 _showCorrectionRangeY{0};
    VALUE_TYPE _hideCorrectionXType = VALUE_TYPE::none;
    float _hideCorrectionX = 0;
    Vec2 _hideCorrectionRangeX{0};
    VALUE_TYPE _hideCorrectionYType = VALUE_TYPE::none;
    float _hideCorrectionY = 0;
    Vec2 _hideCorrectionRangeY{0};

    bool _isUseSkins = false;
    Ref<SpriteRenderer> _spriteRenderer;
    std::vector<Asset<Sprite>> _skins;

    Ref<ParalaxLayer> _paralaxLayer;
    Ref<ParalaxItem> _itemNext;
    Ref<ParalaxItem> _itemPrev;
    VISIBLE_STATE _visibleState = VISIBLE_STATE::not_show;
    bool _isFlip = false;
    bool _isUpdateEnable = true;
};

}  // namespace hayloft
