#pragma once

#include "ui/tutorial/TutorialFinger_MoveMain.h"

namespace hayloft {

// Moves the finger from point to point, following a point that moves meanwhile.
class TutorialFinger_MoveDrag : public TutorialFinger_MoveMain {
public:
    static void Describe(Type<TutorialFinger_MoveDrag>& type);

    void SetParams(const HintPoints& points);
    void Reset() override;
    void Play() override;

private:
    void OnMoveToPoint_Start() { OnStart(); }
    void OnMoveToPoint_Update(float progress);
    void OnMoveToPoint_Complete();

    HintPoints _path;
    int _pointId = 0;
    Vec3 _posFrom{0};
    Ref<Transform> _pointTo;
};

}  // namespace hayloft
