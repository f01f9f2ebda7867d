/*
 * Lets one pooled item fall from above the view to below it, and gives it back at the end of the
 * fall or once its skin is done with a tap. Init prepares the skin, scale, touch and size and then
 * starts the tween. Both endings meet in Leave, and SetPool_Virtual stops what still runs and
 * tells the listener.
 */
#include "game/celebration/LevelComplete_Item.h"

#include "camera/CameraController.h"
#include "game/celebration/LevelComplete_ItemSkin.h"
#include "motion/ObjectSize.h"
#include "platform/reflect/Type.h"
#include "platform/scene/Random.h"
#include "platform/tween/Tween.h"

namespace hayloft {

void LevelComplete_Item::Describe(Type<LevelComplete_Item>& type) {
    type.Base<ObjectPoolItem>();
    type.Field("_scaleTransform", &LevelComplete_Item::_scaleTransform).Required();
    type.Field("_objectSize", &LevelComplete_Item::_objectSize).OrOwn().Required();
    type.Field("_touchObject", &LevelComplete_Item::_touchObject).OrOwn().Required();
    type.Field("_skin", &LevelComplete_Item::_skin).OrOwn().Required();
    type.Field("_itemSpeedRange", &LevelComplete_Item::_itemSpeedRange);
    type.Field("_itemScaleRange", &LevelComplete_Item::_itemScaleRange);
    // Fall gives its tween these two names as strings, so they must be the same in both places.
    type.Handler("OnMove_Update", &LevelComplete_Item::OnMove_Update);
    type.Handler("OnMove_Complete", &LevelComplete_Item::OnMove_Complete);
}

void LevelComplete_Item::Init() {
    _isOut = true;
    _skin->Init(this, {this, &LevelComplete_Item::Leave});
    _scaleTransform->SetLocalScale({Vec2(Random::Range(_itemScaleRange)), 1});
    SetTouchable(true);
    // Measured again after the new scale is set, because Fall takes its margins from this size.
    _objectSize->ReInit();
    Fall();
}

void LevelComplete_Item::Fall() {
    const Vec2 halfView = CameraController::CameraSize() / 2.0f;
    const float height = _objectSize->Size().y;
    const float toLeftEdge = std::abs(_objectSize->GetLocalDistance(-1, 0).x);
    const float toRightEdge = std::abs(_objectSize->GetLocalDistance(1, 0).x);
    // Keeps the whole width in view and starts out of sight. With a half view of 3 by 5, edges 0.5
    // from the centre and a height of 1, x lies between -2.5 and 2.5, and y runs from 6 to -7.
    const Vec2 start{Random::Range(toLeftEdge - halfView.x, halfView.x - toRightEdge), halfView.y + height};
    _transform->SetPositionXY(start);
    Tween::Value(Object(), {.from = start.y,
                            .to = -halfView.y - 2 * height,
                            .speed = Random::Range(_itemSpeedRange),
                            .onUpdate = "OnMove_Update",
                            .onComplete = "OnMove_Complete"});
}

void LevelComplete_Item::OnMove_Update(float y) {
    _transform->SetPositionXY({_transform->Position().x, y});
}

void LevelComplete_Item::OnTouch_Down(TouchObject*, const Touches&) {
    _skin->OnTouch_Down();
}

// The end of the fall and the end of the burst can both come for one take-out.
void LevelComplete_Item::Leave() {
    if (_isOut) SetPool();
}

void LevelComplete_Item::SetPool_Virtual() {
    // Cleared first, so that a late end of the fall or burst finds nothing left to do in Leave.
    _isOut = false;
    Tween::Stop(Object());
    SetTouchable(false);
    OnItem_SetPool(this);
}

}  // namespace hayloft
