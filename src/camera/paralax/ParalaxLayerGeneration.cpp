/*
 * Fills a layer from the back of its chain until the last item waits outside the view. Each round
 * fetches an item with its look already chosen, finds the anchor at the previous item's back edge,
 * adds the gap, and then starts and links the item. An empty chain begins at a point set relative
 * to the camera or the layer.
 */
#include "camera/paralax/ParalaxLayer.h"

#include "camera/CameraController.h"
#include "common/ObjectPool.h"
#include "motion/ObjectSize.h"
#include "platform/scene/Transform.h"

namespace hayloft {

void ParalaxLayer::Generation() {
    constexpr float kLeastAdvance = 1e-4f;
    // How far back along the motion the chain reaches.
    const auto reach = [this] { return -glm::dot(_itemLast->Edge(-_axisDirrectionSign), Vec2(_axisDirrectionSign)); };

    while (_isActiveGeneration) {
        if (_itemLast && _itemLast->VisibleState() == ParalaxItem::VISIBLE_STATE::not_show) return;
        // Tested before GetItem, which already adds the new item to _items.
        if (_maxItemsCount >= 0 && std::ssize(_items) >= _maxItemsCount) return;
        ParalaxItem* item = GetItem();
        if (!item) return;

        Vec3 position = GetItemPosition();
        const Vec3 gap = GetItemOffset();
        for (const int axis : {0, 1}) {
            // The first item has no neighbour to keep a gap from. On a resting axis the gap is an
            // offset from the layer's own position and does not build up from item to item.
            if (_itemLast || _axisDirrectionSign[axis] == 0) position[axis] += gap[axis];
        }
        const std::optional<float> reachBefore = _itemLast ? std::optional(reach()) : std::nullopt;
        ++_totalGenItemsCount;
        // Init must precede Append: alignment recognises the first item by the layer having no
        // last one yet.
        item->Init(this, _itemLast, position);
        Append(*item);
        // Measured before the event, since a listener may remove the item and leave no last one to
        // measure.
        const bool hasAdvanced = !reachBefore || reach() > *reachBefore + kLeastAdvance;
        OnLayer_ItemGeneration(this, item);
        // No number of such items would ever get out of the view.
        if (!hasAdvanced) return;
    }
}

ParalaxItem* ParalaxLayer::GetItemPool() {
    return _objectPool->Get<ParalaxItem>(_poolDefGet.Get());
}

ParalaxItem* ParalaxLayer::GetItem() {
    ParalaxItem* item = GetItemPool();
    if (!item) return nullptr;
    // Separate variables make all three changes happen; calls joined by || would stop at the first
    // that returns true.
    const bool isScaled = item->SetScale();
    const bool isFlipped = item->SetFlip();
    const bool isSkinned = item->SetSkin();
    // The bounds are renewed before the item is placed, because alignment and edges are read from
    // them.
    if (isScaled || isFlipped || isSkinned) item->GetObjectSize().ReInit();
    _items.emplace_back(item);
    item->GetTransform().SetParent(_transform);
    return item;
}

Vec3 ParalaxLayer::GetItemPosition() const {
    const Vec2 anchor = _itemLast ? _itemLast->Edge(-_axisDirrectionSign) : Vec2(GetItemPositionFirst());
    const Vec2 entry = GetCamBorder_Show();
    Vec3 position = _transform->Position();
    for (const int axis : {0, 1}) {
        const auto sign = static_cast<float>(_axisDirrectionSign[axis]);
        if (sign == 0) continue;
        // Moving right with the entry at -5, a last back edge at -3 lies inside the view, so the
        // new anchor becomes -5; one at -7 is kept.
        const bool mustWaitOutside = _isInit && _isGenerationOutOfView && anchor[axis] * sign > entry[axis] * sign;
        position[axis] = mustWaitOutside ? entry[axis] : anchor[axis];
    }
    return position;
}

Vec3 ParalaxLayer::GetItemPositionFirst() const {
    const Vec3 camera = GetCameraTransform()->Position();
    // Signed by direction, so offsets count in views along the motion. With the camera at 0, a
    // width of 10 and the default 0.5, a layer moving right starts at 5, its exit border, and
    // fills backwards from there.
    const Vec2 view = CameraController::CameraSize() * Vec2(_axisDirrectionSign);
    Vec3 position = _transform->Position();
    if (ParalaxEnums::Includes(_axisDirection, 0)) {
        if (_startCameraOffsetXType != VALUE_TYPE::none) position.x = camera.x;
        position.x +=
            view.x * ParalaxEnums::Value(_startCameraOffsetXType, _startCameraOffsetX, _startCameraOffsetRangeX);
        position.x +=
            view.x * ParalaxEnums::Value(_startPositionOffsetXType, _startPositionOffsetX, _startPositionOffsetRangeX);
    }
    if (ParalaxEnums::Includes(_axisDirection, 1)) {
        if (_startCameraOffsetYType != VALUE_TYPE::none) position.y = camera.y;
        position.y +=
            view.y * ParalaxEnums::Value(_startCameraOffsetYType, _startCameraOffsetY, _startCameraOffsetRangeY);
        position.y +=
            view.y * ParalaxEnums::Value(_startPositionOffsetYType, _startPositionOffsetY, _startPositionOffsetRangeY);
    }
    return position;
}

Vec3 ParalaxLayer::GetItemOffset() const {
    Vec3 gap{ParalaxEnums::Value(_itemBetweenOffsetXType, _itemBetweenOffsetX, _itemBetweenOffsetRangeX),
             ParalaxEnums::Value(_itemBetweenOffsetYType, _itemBetweenOffsetY, _itemBetweenOffsetRangeY), 0};
    for (const int axis : {0, 1}) {
        // A positive gap must point against the motion: 2 becomes -2 when moving right and stays 2
        // when moving left. A negative setting makes neighbours overlap.
        if (_axisDirrectionSign[axis] > 0) gap[axis] = -gap[axis];
    }
    return gap;
}

}  // namespace hayloft
