/*
 * Moves a chain of items past the camera, retires those that have left the view and keeps the
 * chain's links in order. Each move settles the direction first, then shifts the items, handles
 * the hidden ones and finally asks Generation to refill the back. In the chain, next points ahead
 * along the motion and prev points behind, with _itemFirst foremost and _itemLast rearmost. _items
 * holds the same items in creation order.
 */
#include "camera/paralax/ParalaxLayer.h"

#include "camera/CameraController.h"
#include "camera/paralax/ParalaxController.h"
#include "common/ObjectPool.h"
#include "common/ObjectPool_DefGet.h"
#include "platform/reflect/Type.h"

namespace hayloft {

void ParalaxLayer::Describe(Type<ParalaxLayer>& type) {
    type.Field("_transform", &ParalaxLayer::_transform).OrOwn().Required();
    type.Field("_axisDirection", &ParalaxLayer::_axisDirection);
    type.Field("_axisSpeedKoeff", &ParalaxLayer::_axisSpeedKoeff);
    type.Field("_axisDirrectionSign", &ParalaxLayer::_axisDirrectionSign);
    type.Field("_maxItemsCount", &ParalaxLayer::_maxItemsCount);
    type.Field("_isActiveGeneration", &ParalaxLayer::_isActiveGeneration);
    // _transform and _objectPool are used unchecked when items are placed and fetched, so both are
    // Required.
    type.Field("_objectPool", &ParalaxLayer::_objectPool).OrOwn().Required();
    type.Field("_poolDefGet", &ParalaxLayer::_poolDefGet);
    type.Field("_itemBetweenOffsetXType", &ParalaxLayer::_itemBetweenOffsetXType);
    type.Field("_itemBetweenOffsetX", &ParalaxLayer::_itemBetweenOffsetX);
    type.Field("_itemBetweenOffsetRangeX", &ParalaxLayer::_itemBetweenOffsetRangeX);
    type.Field("_itemBetweenOffsetYType", &ParalaxLayer::_itemBetweenOffsetYType);
    type.Field("_itemBetweenOffsetY", &ParalaxLayer::_itemBetweenOffsetY);
    type.Field("_itemBetweenOffsetRangeY", &ParalaxLayer::_itemBetweenOffsetRangeY);
    type.Field("_hideItemAction", &ParalaxLayer::_hideItemAction);
    type.Field("_itemStackUpdate", &ParalaxLayer::_itemStackUpdate);
    type.Field("_isGenerationOutOfView", &ParalaxLayer::_isGenerationOutOfView);
    type.Field("_startCameraOffsetXType", &ParalaxLayer::_startCameraOffsetXType);
    type.Field("_startCameraOffsetX", &ParalaxLayer::_startCameraOffsetX);
    type.Field("_startCameraOffsetRangeX", &ParalaxLayer::_startCameraOffsetRangeX);
    type.Field("_startCameraOffsetYType", &ParalaxLayer::_startCameraOffsetYType);
    type.Field("_startCameraOffsetY", &ParalaxLayer::_startCameraOffsetY);
    type.Field("_startCameraOffsetRangeY", &ParalaxLayer::_startCameraOffsetRangeY);
    type.Field("_cameraType", &ParalaxLayer::_cameraType);
    type.Field("_startPositionOffsetXType", &ParalaxLayer::_startPositionOffsetXType);
    type.Field("_startPositionOffsetX", &ParalaxLayer::_startPositionOffsetX);
    type.Field("_startPositionOffsetRangeX", &ParalaxLayer::_startPositionOffsetRangeX);
    type.Field("_startPositionOffsetYType", &ParalaxLayer::_startPositionOffsetYType);
    type.Field("_startPositionOffsetY", &ParalaxLayer::_startPositionOffsetY);
    type.Field("_startPositionOffsetRangeY", &ParalaxLayer::_startPositionOffsetRangeY);
    type.Field("_firstItemAllignX", &ParalaxLayer::_firstItemAllignX);
    type.Field("_firstItemAllignY", &ParalaxLayer::_firstItemAllignY);
}

void ParalaxLayer::Init(ParalaxController* paralaxController) {
    _paralaxController = paralaxController;
    // The direction is worked out from these factors and the controller's speed, so both must be
    // set before CalcAxisDirrection, and the direction before Generation.
    _curAxisSpeedKoeff = _axisSpeedKoeff;
    CalcAxisDirrection();
    Generation();
    // Set only after the first fill, so that _isGenerationOutOfView does not keep the opening
    // items out of the view.
    _isInit = true;
    Init_Virtual();
}

// With a speed of -2, factors (0.5, 0) and the x axis, this gives (-1, 0). When both factors are 0
// the present direction stays, so a layer that stands still keeps its entry and exit sides.
IntVec2 ParalaxLayer::DirectionFor(Vec2 speedFactors) const {
    if (speedFactors == Vec2(0)) return _axisDirrectionSign;
    IntVec2 direction(0);
    for (const int axis : {0, 1}) {
        if (!ParalaxEnums::Includes(_axisDirection, axis)) continue;
        direction[axis] = static_cast<int>(Sign(_paralaxController->CurSpeed()) * Sign(speedFactors[axis]));
    }
    return direction;
}

bool ParalaxLayer::CheckAxisDirrectionReverse() const {
    return DirectionFor(_axisSpeedKoeff) != _axisDirrectionSign;
}

Transform* ParalaxLayer::GetCameraTransform() const {
    // The camera controller must exist before a layer starts, since the first fill already asks
    // for the view.
    const CameraController& cameras = *CameraController::instance;
    return _cameraType == CAMERA_TYPE::Ui ? cameras.UITransform() : cameras.MainTransform();
}

// With the camera at (10, 0), a view of 16 by 9 and sign (-1, 1), the corner is (2, 4.5).
Vec2 ParalaxLayer::GetCamBorder(Vec2 sign) const {
    return Vec2(GetCameraTransform()->Position()) +
           CameraController::CameraSize() / 2.0f * Vec2(Sign(sign.x), Sign(sign.y));
}

// The direction follows the controller's CurSpeed and not the sign of dist, so a caller that
// passes its own distance should keep the two in agreement.
void ParalaxLayer::SetDistance(float dist) {
    if (dist == 0) return;
    // Must come before CalcAxisDirrection, which overwrites the old direction this compares with.
    // After a turn from right to left, the item that waited beyond the left border is past the
    // exit; swapping the ends makes it _itemFirst, where CheckItemsVisible looks.
    if (CheckAxisDirrectionReverse()) {
        std::swap(_itemFirst, _itemLast);
        for (ParalaxItem* item : _items) item->Reverse();
    }
    _curAxisSpeedKoeff = _axisSpeedKoeff;
    CalcAxisDirrection();
    // From the back, since an item may remove itself as it moves.
    for (size_t i = _items.size(); i-- > 0;) {
        // The size is tested again because a move may remove several items and leave i beyond the
        // end.
        if (i < _items.size() && _items[i]->IsUpdateEnable()) _items[i]->SetDistance(_curAxisSpeedKoeff * dist);
    }
    // The links are renewed before the visibility check, which trusts _itemFirst, and retiring
    // comes before Generation so that freed places count against the item limit.
    if (_itemStackUpdate == ITEM_STACK_UPDATE::distance_change) StackUpdate();
    CheckItemsVisible();
    Generation();
}

void ParalaxLayer::CheckItemsVisible() {
    using enum ParalaxItem::VISIBLE_STATE;
    // Disabled items stay in the chain and still count towards _maxItemsCount. One still waiting
    // to enter is left as it is.
    if (_hideItemAction == HIDE_ITEM_ACTION::set_disable) {
        for (ParalaxItem* item : _items) {
            if (item->IsUpdateEnable() && item->VisibleState() != not_show)
                item->Object().SetActive(item->VisibleState() == show);
        }
    } else if (_hideItemAction != HIDE_ITEM_ACTION::none) {
        while (_itemFirst && _itemFirst->VisibleState() == hide) RemoveItem(_itemFirst);
    }
}

void ParalaxLayer::RemoveItem(ParalaxItem* item) {
    // An item removed twice still holds its old neighbours, and relinking them would tear the chain.
    if (std::ranges::none_of(_items, [item](const Ref<ParalaxItem>& listed) { return listed == item; })) return;
    // Done while the item is still listed, so that it gets fresh neighbours and the unlinking
    // below works on the new order.
    if (_itemStackUpdate == ITEM_STACK_UPDATE::remove) StackUpdate();
    item->SetPool();
    std::erase(_items, item);
    // Removing the middle of three joins the rear item to the front one in both directions. The
    // item's own links are left untouched.
    if (item->ItemPrev()) item->ItemPrev()->SetItemNext(item->ItemNext());
    if (item->ItemNext()) item->ItemNext()->SetItemPrev(item->ItemPrev());
    if (item == _itemLast) _itemLast = item->ItemNext();
    if (item == _itemFirst) _itemFirst = item->ItemPrev();
    // Keeps both ends set or both null, as the code that tests only one of them expects.
    if (!_itemFirst) _itemFirst = _itemLast;
    if (!_itemLast) _itemLast = _itemFirst;
}

void ParalaxLayer::StackUpdate() {
    // On a diagonal the x axis alone decides the order.
    const IntVec2 ahead = _axisDirrectionSign.x != 0 ? IntVec2(_axisDirrectionSign.x, 0) : _axisDirrectionSign;
    std::vector<ParalaxItem*> chain(_items.begin(), _items.end());
    // Foremost first: moving right, front edges at 3, 8 and -2 are ordered 8, 3, -2; moving left,
    // -2, 3, 8. Ties keep creation order.
    std::ranges::stable_sort(chain, std::greater(),
                             [&](const ParalaxItem* item) { return glm::dot(item->Edge(ahead), Vec2(ahead)); });
    // Append takes a new first item only when there is none, so both ends are cleared before
    // relinking.
    _itemFirst = _itemLast = nullptr;
    for (ParalaxItem* item : chain) {
        item->SetItemNext(_itemLast);
        item->SetItemPrev(nullptr);
        Append(*item);
    }
}

// Writes only the neighbour's link back; the item's own link ahead must already be set, by Init or
// StackUpdate.
void ParalaxLayer::Append(ParalaxItem& item) {
    if (!_itemFirst) _itemFirst = &item;
    if (_itemLast) _itemLast->SetItemPrev(&item);
    _itemLast = &item;
}

}  // namespace hayloft
