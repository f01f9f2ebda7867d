/*
 * Sends a hide to the hide point and a show to the show point of one ObjectPosition, both through
 * SetPosition, so the two requests differ only in the target they pass. The points are read when a
 * request arrives, so a placement that is worked out again counts from the next request. The
 * update handler takes one progress number for the move rather than a position, since x and y can
 * each have an ease of their own.
 */
#pragma once

#include "motion/ObjectAnimation_Engine.h"
#include "motion/ObjectPosition.h"

namespace hayloft {

// Slides a transform between the points of a placement, with an ease for each axis.
class ObjectAnimation_EnginePosition : public ObjectAnimation_Engine {
public:
    static void Describe(Type<ObjectAnimation_EnginePosition>& type);

    float GetAnimationTime(float speed, VISIBLE_STATE toVisibleState) const override;

protected:
    void Hide_Virtual(float time, float delay) override { SetPosition(_objectPosition->HidePos(), time, delay); }
    void Show_Virtual(float time, float delay) override { SetPosition(_objectPosition->ShowPos(), time, delay); }
    void Init_Virtual(VISIBLE_STATE startVisibleState) override;

private:
    Vec3 Position() const;
    void SetPosition(Vec3 position, float time, float delay);
    TweenEase EaseAlong(int axis) const;
    void OnPosition_Start() { OnStart(); }
    void OnPosition_Update(float progress);
    void OnPosition_Complete();

    // The controller's, when left out.
    Ref<ObjectPosition> _objectPosition;
    TweenEase _showEaseTypeX = TweenEase::linear;
    TweenEase _showEaseTypeY = TweenEase::linear;
    TweenEase _hideEaseTypeX = TweenEase::linear;
    TweenEase _hideEaseTypeY = TweenEase::linear;
    bool _isLocal = false;
    Ref<Transform> _positionTransform;

    Vec3 _posFrom{0};
    Vec3 _posTo{0};
};

}  // namespace hayloft
