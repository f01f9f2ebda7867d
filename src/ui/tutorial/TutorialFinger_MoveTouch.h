#pragma once

#include "ui/tutorial/TutorialFinger_MoveMain.h"

namespace hayloft {

// Keeps the finger on a random one of some points, so that it only presses.
class TutorialFinger_MoveTouch : public TutorialFinger_MoveMain {
public:
    void SetParams(const HintPoints& points);
    void Reset() override;
    void Play() override { OnComplete(); }

private:
    HintPoints _points;
};

}  // namespace hayloft
