/*
 * Runs an object along a path as a chain of tweens, one for each point, with progress going from 0
 * to 1. OnPoint_Next picks the point and starts its tween, OnPoint_Start records the pose to blend
 * from, OnPoint_Update blends the point's channels, and OnPoint_Complete leads back to
 * OnPoint_Next until the path gives no more points. Init must come before a path is begun, because
 * it supplies the transforms and the transformer used for timing. Callbacks may begin another path
 * while a leg is being handled, so the state is checked again after them.
 */
#include "motion/ObjectAnimator.h"

#include "motion/ObjectTransformer.h"
#include "platform/reflect/Type.h"
#include "platform/tween/Tween.h"

namespace hayloft {

void ObjectAnimator::Describe(Type<ObjectAnimator>& type) {
    type.Field("_transform", &ObjectAnimator::_transform);
    type.Field("_transformPosition", &ObjectAnimator::_transformPosition);
    type.Field("_transformRotation", &ObjectAnimator::_transformRotation);
    type.Field("_transformScale", &ObjectAnimator::_transformScale);
    type.Handler("OnPoint_Start", &ObjectAnimator::OnPoint_Start);
    type.Handler("OnPoint_Update", &ObjectAnimator::OnPoint_Update);
    type.Handler("OnPoint_Complete", &ObjectAnimator::OnPoint_Complete);
}

void ObjectAnimator::Init(ObjectTransformer* objectTransformer) {
    _objectTransformer = objectTransformer;
    // A configured channel is kept and only an empty one takes the transformer's target. The first
    // channel that has a transform also becomes the one to reparent if none is configured, so
    // position goes before rotation, and rotation before scale.
    const auto resolve = [this](Ref<Transform>& channel, const ObjectTransformer_Main* transformer) {
        if (!channel && transformer) channel = transformer->Target();
        if (!_transform) _transform = channel;
    };
    resolve(_transformPosition, _objectTransformer->GetObjectPosition());
    resolve(_transformRotation, _objectTransformer->GetObjectRotation());
    resolve(_transformScale, _objectTransformer->GetObjectScale());
    Tween::Stop(Object());
    Init_Virtual();
    _isInit = true;
}

void ObjectAnimator::Play(ObjectAnimator_Path* path, actionObjectAnimatorPath onActionPathComplete,
                          actionObjectAnimatorPoint onActionPointComplete,
                          actionObjectAnimatorPoint onActionPointStart) {
    _onActionPathComplete = std::move(onActionPathComplete);
    _onActionPointComplete = std::move(onActionPointComplete);
    _onActionPointStart = std::move(onActionPointStart);
    Begin(path);
}

void ObjectAnimator::Begin(ObjectAnimator_Path* path) {
    // A leg that is still running must not outlive its path, even where the new one has no leg to replace it.
    if (_point) Tween::Stop(Object());
    ++_journey;
    _legsBegun = 0;
    _path = path;
    if (path) path->Begin();
    // A null path has no point, so this reports completion at once, with null.
    OnPoint_Next();
}

void ObjectAnimator::OnPoint_Next() {
    // Others may have moved the path's cursor since the last leg. With two legs begun here,
    // Resume(2) makes Next return the third point, wherever another traveller has got to.
    if (_path) _path->Resume(_legsBegun++);
    _point = _path ? _path->Next() : nullptr;
    if (!_point) {
        // The path is cleared before the callback runs, so a path begun inside the callback is not
        // wiped out afterwards.
        _onActionPathComplete(std::exchange(_path, nullptr));
        return;
    }
    // The time is worked out from the pose the object has before it joins the marker.
    const float time = _point->GetTime(_objectTransformer);
    if (_point->_isLocal) _transform->SetParent(_point->_transform);
    Tween::Stop(Object());
    Tween::Value(Object(), {.from = 0,
                            .to = 1,
                            .time = time,
                            .delay = _point->_delay,
                            .ease = _point->_easeType,
                            .onStart = "OnPoint_Start",
                            .onUpdate = "OnPoint_Update",
                            .onComplete = "OnPoint_Complete"});
}

void ObjectAnimator::OnPoint_Start() {
    _onActionPointStart(_point);
    // The callback may have begun a path without points, which leaves no current point.
    if (!_point) return;
    const bool isLocal = _point->_isLocal;
    if (_transformPosition) {
        // The start is taken in the same space that the update writes to: under the marker for a
        // local leg, in the world otherwise.
        _pointStartPosition = isLocal ? _transformPosition->LocalPosition() : _transformPosition->Position();
    }
    if (_transformRotation) {
        _pointStartRotation = {0, 0, isLocal ? _transformRotation->LocalAngle() : _transformRotation->Angle()};
        _pointStartQuaternion = RotationOf(_pointStartRotation.z);
    }
    if (_transformScale) _pointStartScale = _transformScale->Scale();
    // The depth changes at once, so that the object does not pass through what lies between.
    _pointStartPosition.z = _point->GetValue(ANIMATOR_TYPE::position).z;
}

void ObjectAnimator::OnPoint_Update(float t) {
    if (!_point) return;
    // Only the listed channels move. A point with an empty list still takes its time and then
    // completes, so it works as a pause.
    for (const ANIMATOR_TYPE channel : _point->_animTypes) {
        switch (channel) {
            case ANIMATOR_TYPE::position:
                UpdatePosition(t);
                break;
            case ANIMATOR_TYPE::rotation:
                UpdateRotation(t);
                break;
            case ANIMATOR_TYPE::scale:
                UpdateScale(t);
                break;
            case ANIMATOR_TYPE::alpha:
                UpdateAlpha(t);
                break;
        }
    }
}

void ObjectAnimator::OnPoint_Complete() {
    if (!_point) return;
    const int journey = _journey;
    _onActionPointComplete(_point);
    // If the callback began another path, say taking the count from 3 to 4, that path has already
    // started its first leg. Going on would skip that leg and reparent the object for the wrong
    // point.
    if (journey != _journey) return;
    // The new parent is set before the next leg is chosen, so that leg is timed and started from
    // under it.
    if (_point->_completeContainer) _transform->SetParent(_point->_completeContainer);
    OnPoint_Next();
}

void ObjectAnimator::UpdatePosition(float t) {
    if (!_transformPosition) return;
    // The goal is read at each update, so a marker that moves during the leg is still met at the
    // end.
    const Vec3 position = GetLerp(_pointStartPosition, _point->GetValue(ANIMATOR_TYPE::position), t);
    _point->_isLocal ? _transformPosition->SetLocalPosition(position) : _transformPosition->SetPosition(position);
}

void ObjectAnimator::UpdateRotation(float t) {
    if (!_transformRotation) return;
    const float angle = BlendedAngle(_pointStartQuaternion, _point->GetQuaternion(), t);
    _point->_isLocal ? _transformRotation->SetLocalAngle(angle) : _transformRotation->SetAngle(angle);
}

void ObjectAnimator::UpdateScale(float t) {
    if (!_transformScale) return;
    const Vec3 scale = GetLerp(_pointStartScale, _point->GetValue(ANIMATOR_TYPE::scale), t);
    _transformScale->SetScale(scale);
    // x and y stay as SetScale left them, while the blended z goes straight into the local scale.
    _transformScale->SetLocalScale({Vec2(_transformScale->LocalScale()), scale.z});
}

}  // namespace hayloft
