/*
 * Puts the finger on a point drawn anew at every Reset, so rounds may press different ones.
 */
#include "ui/tutorial/TutorialFinger_MoveTouch.h"

#include "common/Helper.h"

namespace hayloft {

void TutorialFinger_MoveTouch::SetParams(const HintPoints& points) {
    _points = points;
    Reset();
}

void TutorialFinger_MoveTouch::Reset() {
    _transform->SetPosition(GetPointPos(Helper::GetListRnd(_points)));
}

}  // namespace hayloft
