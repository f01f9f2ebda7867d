#pragma once

#include "ui/tutorial/TutorialFinger_MoveMain.h"

namespace hayloft {

// Moves the finger in circles around a point.
class TutorialFinger_MoveRotation : public TutorialFinger_MoveMain {
public:
    static void Describe(Type<TutorialFinger_MoveRotation>& type);

    // `startAngle` is in degrees, and turns are counter-clockwise.
    void SetParams(Transform* point, float rotationTime, float radius, float startAngle, float turnCount);
    void Reset() override;
    void Play() override;

private:
    void OnRotation_Start() { OnStart(); }
    void OnRotation_Update(float angle);
    void OnRotation_Complete() { OnComplete(); }

    Ref<Transform> _point;
    float _radius = 0;
    // In radians.
    float _angleFrom = 0;
    float _angleTo = 0;
    float _rotationTime = 0;
};

}  // namespace hayloft
