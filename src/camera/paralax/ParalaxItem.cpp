/*
 * Places one background item, tracks whether it is before, inside or past the camera view, and
 * varies its scale, mirroring and sprite. The layer asks for the look first and then calls Init,
 * which places the item; after that SetDistance shifts it and works out its state again. Direction
 * and view borders come from the layer, so placement and visibility rely on the layer pointer that
 * Init stores.
 */
#include "camera/paralax/ParalaxItem.h"

#include "camera/paralax/ParalaxLayer.h"
#include "motion/ObjectSize.h"
#include "platform/reflect/Type.h"

namespace hayloft {

void ParalaxItem::Describe(Type<ParalaxItem>& type) {
    type.Base<ObjectPoolItem>();
    // Edge and GetItemAllign use _objectSize unchecked, hence Required; the scale, flip and sprite
    // targets are optional and tested before use.
    type.Field("_objectSize", &ParalaxItem::_objectSize).OrOwn().Required();
    type.Field("_scaleType", &ParalaxItem::_scaleType);
    type.Field("_scaleTransform", &ParalaxItem::_scaleTransform);
    type.Field("_scaleValue", &ParalaxItem::_scaleValue);
    type.Field("_scaleRange", &ParalaxItem::_scaleRange);
    type.Field("_isUseFlip", &ParalaxItem::_isUseFlip);
    type.Field("_flipTransform", &ParalaxItem::_flipTransform);
    type.Field("_showCorrectionAxisDirrection", &ParalaxItem::_showCorrectionAxisDirrection);
    type.Field("_showCorrectionXType", &ParalaxItem::_showCorrectionXType);
    type.Field("_showCorrectionX", &ParalaxItem::_showCorrectionX);
    type.Field("_showCorrectionRangeX", &ParalaxItem::_showCorrectionRangeX);
    type.Field("_showCorrectionYType", &ParalaxItem::_showCorrectionYType);
    type.Field("_showCorrectionY", &ParalaxItem::_showCorrectionY);
    type.Field("_showCorrectionRangeY", &ParalaxItem::_showCorrectionRangeY);
    type.Field("_hideCorrectionXType", &ParalaxItem::_hideCorrectionXType);
    type.Field("_hideCorrectionX", &ParalaxItem::_hideCorrectionX);
    type.Field("_hideCorrectionRangeX", &ParalaxItem::_hideCorrectionRangeX);
    type.Field("_hideCorrectionYType", &ParalaxItem::_hideCorrectionYType);
    type.Field("_hideCorrectionY", &ParalaxItem::_hideCorrectionY);
    type.Field("_hideCorrectionRangeY", &ParalaxItem::_hideCorrectionRangeY);
    type.Field("_isUseSkins", &ParalaxItem::_isUseSkins);
    type.Field("_spriteRenderer", &ParalaxItem::_spriteRenderer).OrOwn();
    type.Field("_skins", &ParalaxItem::_skins);
}

void ParalaxItem::Init(ParalaxLayer* layer, ParalaxItem* itemNext, Vec3 pos) {
    // The state of an earlier use must go first: a leftover show would make GetVisibleState report
    // an item still short of the entry as hide.
    _visibleState = VISIBLE_STATE::not_show;
    _paralaxLayer = layer;
    _itemNext = itemNext;
    _itemPrev = nullptr;
    _isUpdateEnable = true;
    // Flips alternate along the chain: the first item is plain, the second flipped, the third
    // plain again.
    _isFlip = itemNext && !itemNext->_isFlip;
    OnItem_SetStartPos(pos);
    // This needs the position set just above. It may call OnItem_Show, which then runs before
    // Init_Virtual.
    UpdateVisibleState();
    Init_Virtual();
}

void ParalaxItem::OnItem_SetStartPos(Vec3 pos) {
    // A mask of 1 on moving axes and 0 on resting ones, so that alignment shifts the item only
    // along the motion.
    const Vec2 isMoving = glm::abs(AxisDirrectionSign());
    _transform->SetPosition(pos + Vec3(Vec2(GetItemAllign()) * isMoving, 0));
}

// Every item after the first puts its front edge on the anchor, which is its neighbour's back
// edge. While the layer has no last item, the layer's own setting decides: with direction (1, 0),
// end keeps pivot x at 1, start makes it -1, center makes it 0, and none drops the shift so that
// the position itself sits on the anchor.
Vec3 ParalaxItem::GetItemAllign() const {
    using enum ParalaxEnums::ITEM_ALLIGN;
    IntVec2 pivot = AxisDirrectionSign();
    Vec3 isAligned(1);
    for (int axis = 0; axis < 2 && !_paralaxLayer->ItemLast(); ++axis) {
        const ParalaxEnums::ITEM_ALLIGN allign = _paralaxLayer->FirstItemAllign(axis);
        if (allign != end) pivot[axis] = allign == start ? -pivot[axis] : 0;
        if (allign == none) isAligned[axis] = 0;
    }
    return _objectSize->GetLocalDistance(pivot.x, pivot.y) * isAligned;
}

bool ParalaxItem::SetScale() {
    if (_scaleType == VALUE_TYPE::none || !_scaleTransform) return false;
    // The value is drawn once and used for both axes, so the shape keeps its proportions: a draw
    // of 1.1 gives (1.1, 1.1, 1).
    _scaleTransform->SetLocalScale({Vec2(ParalaxEnums::Value(_scaleType, _scaleValue, _scaleRange)), 1});
    return true;
}

// A new item has no layer yet, but neither is it flipped.
bool ParalaxItem::SetFlip() {
    if (!_isUseFlip || !_flipTransform) return false;
    Vec3 scale = _flipTransform->LocalScale();
    for (const int axis : {0, 1}) {
        const bool isMirrored = _isFlip && AxisDirrectionSign()[axis] != 0;
        // Starting from the absolute value makes the result independent of the sign an earlier use
        // left: both 2 and -2 become -2 when mirrored and 2 when not.
        scale[axis] = isMirrored ? -std::abs(scale[axis]) : std::abs(scale[axis]);
    }
    _flipTransform->SetLocalScale(scale);
    return true;
}

bool ParalaxItem::SetSkin() {
    if (!_isUseSkins || !_spriteRenderer || _skins.empty()) return false;
    const Asset<Sprite>& skin = _skins[Random::Index(_skins.size())];
    // Compared before the sprite is replaced; afterwards the two would always match and a change
    // of size would go unreported.
    const bool isAnother = skin != _spriteRenderer->GetSprite();
    _spriteRenderer->SetSprite(skin);
    return isAnother;
}

void ParalaxItem::SetDistance(Vec2 dist) {
    // The shift is made in the layer's local space, since the layer is the item's parent.
    _transform->SetLocalPositionXY(Vec2(_transform->LocalPosition()) + dist);
    UpdateVisibleState();
    SetDistance_Virtual(dist);
}

void ParalaxItem::RemoveManual() {
    _paralaxLayer->RemoveItem(this);
}

IntVec2 ParalaxItem::AxisDirrectionSign() const {
    return _paralaxLayer->AxisDirrectionSign();
}

Vec2 ParalaxItem::Edge(IntVec2 direction) const {
    return _objectSize->GetObjectPosition(direction.x, direction.y);
}

void ParalaxItem::UpdateVisibleState() {
    const VISIBLE_STATE state = GetVisibleState();
    // The new state is stored before the hooks run, so they can read it, and each hook runs once
    // per change rather than on every move.
    if (std::exchange(_visibleState, state) == state) return;
    if (state == VISIBLE_STATE::show) OnItem_Show();
    if (state == VISIBLE_STATE::hide) OnItem_Hide();
}

// Multiplying by the sign lets one comparison serve both directions. With direction (1, 0), no
// corrections and a view from -5 to 5, a front at -6 gives not_show, a front at -4 gives show, and
// a back at 5.1 gives hide. On a diagonal both axes must be in view for show. Without motion the
// result is not_show.
ParalaxItem::VISIBLE_STATE ParalaxItem::GetVisibleState() const {
    using enum VISIBLE_STATE;
    const IntVec2 direction = AxisDirrectionSign();
    const Vec2 front = PositionShowCorrect(Edge(direction));
    const Vec2 back = PositionHideCorrect(Edge(-direction));
    const Vec2 entry = _paralaxLayer->GetCamBorder_Show();
    const Vec2 exit = _paralaxLayer->GetCamBorder_Hide();
    bool isMoving = false;
    bool isAllShown = true;
    for (const int axis : {0, 1}) {
        const auto sign = static_cast<float>(direction[axis]);
        if (sign == 0) continue;
        isMoving = true;
        // A front short of the entry decides before a back past the exit.
        if (front[axis] * sign < entry[axis] * sign) {
            // An item that was in view and has dropped back behind the entry counts as gone, not
            // as waiting again.
            if (_visibleState == show) return hide;
            isAllShown = false;
        } else if (back[axis] * sign > exit[axis] * sign) {
            return hide;
        }
    }
    return isMoving && isAllShown ? show : not_show;
}

Vec2 ParalaxItem::PositionShowCorrect(Vec2 point) const {
    const Vec2 correction{ParalaxEnums::Value(_showCorrectionXType, _showCorrectionX, _showCorrectionRangeX),
                          ParalaxEnums::Value(_showCorrectionYType, _showCorrectionY, _showCorrectionRangeY)};
    // With direction -1 and a correction of 2, a front at 6 counts as 4 and has passed an entry at
    // 5. A resting axis multiplies the correction by 0.
    return point + correction * Vec2(AxisDirrectionSign());
}

// With direction 1 and a correction of 2, a back at 6 counts as 4, so an exit at 5 is passed only
// once the back is beyond 7. The default axis setting, none, switches both corrections off
// whatever their types say.
Vec2 ParalaxItem::PositionHideCorrect(Vec2 point) const {
    const Vec2 direction = AxisDirrectionSign();
    if (ParalaxEnums::Includes(_showCorrectionAxisDirrection, 0)) {
        point.x -= direction.x * ParalaxEnums::Value(_hideCorrectionXType, _hideCorrectionX, _hideCorrectionRangeX);
    }
    if (ParalaxEnums::Includes(_showCorrectionAxisDirrection, 1)) {
        point.y -= direction.y * ParalaxEnums::Value(_hideCorrectionYType, _hideCorrectionY, _hideCorrectionRangeY);
    }
    return point;
}

}  // namespace hayloft
