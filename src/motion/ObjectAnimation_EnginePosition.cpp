/*
 * Moves a transform between the points of an ObjectPosition, with a separate ease for each axis.
 * Init_Virtual settles which placement and transform are used, and the other methods rely on both.
 * SetPosition notes the two ends and tweens a progress from 0 to 1, which OnPosition_Update turns
 * into a position. OnPosition_Complete prepares the place for the next show, then reports through
 * the base class.
 */
#include "motion/ObjectAnimation_EnginePosition.h"

#include "motion/ObjectAnimation.h"
#include "platform/reflect/Type.h"
#include "platform/tween/Tween.h"

namespace hayloft {

void ObjectAnimation_EnginePosition::Describe(Type<ObjectAnimation_EnginePosition>& type) {
    type.Field("_objectPosition", &ObjectAnimation_EnginePosition::_objectPosition);
    type.Field("_showEaseTypeX", &ObjectAnimation_EnginePosition::_showEaseTypeX);
    type.Field("_showEaseTypeY", &ObjectAnimation_EnginePosition::_showEaseTypeY);
    type.Field("_hideEaseTypeX", &ObjectAnimation_EnginePosition::_hideEaseTypeX);
    type.Field("_hideEaseTypeY", &ObjectAnimation_EnginePosition::_hideEaseTypeY);
    type.Field("_isLocal", &ObjectAnimation_EnginePosition::_isLocal);
    type.Field("_positionTransform", &ObjectAnimation_EnginePosition::_positionTransform).OrOwn();
    type.Handler("OnPosition_Start", &ObjectAnimation_EnginePosition::OnPosition_Start);
    type.Handler("OnPosition_Update", &ObjectAnimation_EnginePosition::OnPosition_Update);
    type.Handler("OnPosition_Complete", &ObjectAnimation_EnginePosition::OnPosition_Complete);
}

float ObjectAnimation_EnginePosition::GetAnimationTime(float speed, VISIBLE_STATE toVisibleState) const {
    const Vec3 goal = toVisibleState == VISIBLE_STATE::show ? _objectPosition->ShowPos() : _objectPosition->HidePos();
    // Just x and y count. From (0, 0) to (3, 4) the way is 5, which at speed 10 takes half a
    // second.
    return Tween::Duration(glm::length(Vec2(goal - _objectPosition->PositionOf(*_positionTransform))), speed);
}

// The start state passed in is ignored; the placement's own decides.
void ObjectAnimation_EnginePosition::Init_Virtual(VISIBLE_STATE) {
    // Falls back to the placement of the ObjectAnimation, so one of the two has to be set: the
    // next lines use it unchecked.
    if (!_objectPosition) _objectPosition = _objectAnimation->Placement();
    if (!_positionTransform) _positionTransform = &GetTransform();
    ObjectPosition& placement = *_objectPosition;
    placement.Init();
    if (placement.StartVisibleState() == VISIBLE_STATE::show) placement.Place(*_positionTransform, placement.ShowPos());
    // A hidden object waits at ShowFromPos, not HidePos, because its first show sets out from
    // wherever it stands.
    if (placement.StartVisibleState() == VISIBLE_STATE::hide)
        placement.Place(*_positionTransform, placement.ShowFromPos());
}

Vec3 ObjectAnimation_EnginePosition::Position() const {
    return _isLocal ? _positionTransform->LocalPosition() : _positionTransform->Position();
}

void ObjectAnimation_EnginePosition::SetPosition(Vec3 position, float time, float delay) {
    // Taken from where the object is now, so a run that interrupts another goes on from there
    // without a leap.
    _posFrom = Position();
    _posTo = position;
    Stop();
    if (time == 0 && delay == 0) {
        // A progress of 1 puts the object on its goal. This must come before the completion, which
        // clears the direction that the ease is chosen by.
        OnPosition_Update(1);
        OnPosition_Complete();
        return;
    }
    // The tween carries a progress and no position, because x and y may follow different eases
    // over the same time.
    Tween::Value(Object(), {.from = 0,
                            .to = 1,
                            .time = time,
                            .delay = delay,
                            .onStart = "OnPosition_Start",
                            .onUpdate = "OnPosition_Update",
                            .onComplete = "OnPosition_Complete"});
}

TweenEase ObjectAnimation_EnginePosition::EaseAlong(int axis) const {
    if (_toVisibleState == VISIBLE_STATE::show) return axis == 0 ? _showEaseTypeX : _showEaseTypeY;
    if (_toVisibleState == VISIBLE_STATE::hide) return axis == 0 ? _hideEaseTypeX : _hideEaseTypeY;
    return TweenEase::linear;
}

void ObjectAnimation_EnginePosition::OnPosition_Update(float progress) {
    // Starts from the present position, so an axis skipped below is written back with the value it
    // has.
    Vec2 position = Position();
    for (const int axis : {0, 1}) {
        // An axis on which all three points agree is left to whoever else moves the object.
        const float shown = _objectPosition->ShowPos()[axis];
        // With ShowPos (100, 50), HidePos (300, 50) and ShowFromPos (-200, 50), y is skipped. On a
        // linear hide from ShowPos, x is 150 at progress 0.25.
        if (shown == _objectPosition->HidePos()[axis] && shown == _objectPosition->ShowFromPos()[axis]) continue;
        position[axis] = TweenFunction::GetValue(EaseAlong(axis), _posFrom[axis], _posTo[axis], progress);
    }
    _isLocal ? _positionTransform->SetLocalPositionXY(position) : _positionTransform->SetPositionXY(position);
    OnAnimationEngine_Update();
}

void ObjectAnimation_EnginePosition::OnPosition_Complete() {
    // After a hide the object is put where the next show begins, so it can leave on one side and
    // come in on the other. It has to happen before OnComplete, which resets the direction tested
    // here and may start a show that reads the position.
    if (_toVisibleState == VISIBLE_STATE::hide)
        _objectPosition->Place(*_positionTransform, _objectPosition->ShowFromPos());
    OnComplete();
}

}  // namespace hayloft
