/*
 * Leads the finger along a path with one tween for each leg. Play starts the next leg, and the end
 * of a leg calls Play again, until the path runs out and the finger is told that the move is
 * complete. Reset rewinds to the first point, so it has to come before a new run.
 */
#include "ui/tutorial/TutorialFinger_MoveDrag.h"

#include "platform/reflect/Type.h"
#include "platform/tween/Tween.h"

namespace hayloft {
namespace {

// World units a second.
constexpr float kDragSpeed = 1;

}  // namespace

void TutorialFinger_MoveDrag::Describe(Type<TutorialFinger_MoveDrag>& type) {
    // Play names these handlers by string, so both places must agree.
    type.Handler("OnMoveToPoint_Start", &TutorialFinger_MoveDrag::OnMoveToPoint_Start);
    type.Handler("OnMoveToPoint_Update", &TutorialFinger_MoveDrag::OnMoveToPoint_Update);
    type.Handler("OnMoveToPoint_Complete", &TutorialFinger_MoveDrag::OnMoveToPoint_Complete);
}

void TutorialFinger_MoveDrag::SetParams(const HintPoints& points) {
    _path = points;
    Reset();
}

void TutorialFinger_MoveDrag::Reset() {
    Tween::Stop(Object());
    _pointId = 0;
    _posFrom = GetPointPos(_path.empty() ? nullptr : _path.front());
    _transform->SetPosition(_posFrom);
}

void TutorialFinger_MoveDrag::Play() {
    // Counts up first, because point 0 is where the finger already stands. Three points give legs
    // to 1 and 2, and the third call completes. An empty or single-point path completes at once.
    if (++_pointId >= std::ssize(_path)) return OnComplete();
    _pointTo = _path[_pointId];
    // A leg of 3 units takes 3 seconds. The time is fixed as the leg starts, even if the target
    // then moves.
    Tween::Value(Object(), {.time = glm::distance(_posFrom, GetPointPos(_pointTo)) / kDragSpeed,
                            .ease = TweenEase::easeInOutSine,
                            .onStart = "OnMoveToPoint_Start",
                            .onUpdate = "OnMoveToPoint_Update",
                            .onComplete = "OnMoveToPoint_Complete"});
}

void TutorialFinger_MoveDrag::OnMoveToPoint_Update(float progress) {
    // The target is read anew at each update, which is how the finger follows it.
    if (_pointTo) _transform->SetPositionXY(Lerp(_posFrom, GetPointPos(_pointTo), progress));
}

void TutorialFinger_MoveDrag::OnMoveToPoint_Complete() {
    // Where the point is now, not where it was when the leg began, so the next leg starts without
    // a jump.
    _posFrom = GetPointPos(_pointTo);
    Play();
}

}  // namespace hayloft
