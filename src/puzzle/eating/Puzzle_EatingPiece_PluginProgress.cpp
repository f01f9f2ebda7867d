/*
 * Keeps two amounts. The target changes at once with a bite or a filling and decides whether the
 * piece is used up, while the shown amount follows it in a tween that calls OnSet_Upate.
 */
#include "puzzle/eating/Puzzle_EatingPiece_PluginProgress.h"

#include "platform/reflect/Type.h"
#include "platform/tween/Tween.h"

namespace hayloft {
namespace {

// Less than this counts as empty.
constexpr float kDregs = 0.01f;

}  // namespace

void Puzzle_EatingPiece_PluginProgress::Describe(Type<Puzzle_EatingPiece_PluginProgress>& type) {
    type.Field("_transform", &Puzzle_EatingPiece_PluginProgress::_transform).OrOwn().Required();
    type.Field("_pointMax", &Puzzle_EatingPiece_PluginProgress::_pointMax).Required();
    type.Field("_pointMin", &Puzzle_EatingPiece_PluginProgress::_pointMin).Required();
    type.Field("_increaseBy", &Puzzle_EatingPiece_PluginProgress::_increaseBy);
    type.Field("_increaseTime", &Puzzle_EatingPiece_PluginProgress::_increaseTime);
    type.Field("_decreaseBy", &Puzzle_EatingPiece_PluginProgress::_decreaseBy);
    type.Field("_decreaseTime", &Puzzle_EatingPiece_PluginProgress::_decreaseTime);
    type.Field("_initProgress", &Puzzle_EatingPiece_PluginProgress::_initProgress);
    // The tween in Set refers to the handler by this name, so the two texts must stay the same.
    type.Handler("OnSet_Upate", &Puzzle_EatingPiece_PluginProgress::OnSet_Upate);
}

void Puzzle_EatingPiece_PluginProgress::init() {
    _progressTo = _initProgress;
    // A start at 0, the default, counts as used up until something is filled in.
    CheckComplete();
    OnSet_Upate(_initProgress);
}

void Puzzle_EatingPiece_PluginProgress::Set(float by, float time) {
    // The target stays within 0 and 1: 0.9 + 0.2 gives 1, and 0.1 - 0.2 gives 0. Five bites of 0.2
    // from 1 may leave a rounding remainder, which the next line makes exactly 0, as CheckComplete
    // compares with 0.
    float to = std::min(_progressTo + by, 1.0f);
    if (to < kDregs) to = 0;
    if (to == _progressTo) return;
    _progressTo = to;
    CheckComplete();
    Tween::Stop(Object());
    // It starts from the amount shown, not from the old target, so quick bites cause no jump: a
    // second bite while 0.9 is shown on the way to 0.8 runs from 0.9 to 0.6.
    Tween::Value(Object(), {.from = _progress, .to = to, .time = time, .onUpdate = "OnSet_Upate"});
}

void Puzzle_EatingPiece_PluginProgress::OnSet_Upate(float t) {
    _progress = t;
    // The markers' x scale serves for both axes: with 0.5 at the minimum and 1 at the maximum,
    // half full gives 0.75.
    const float scale = Lerp(_pointMin->LocalScale().x, _pointMax->LocalScale().x, t);
    const float y = Lerp(_pointMin->LocalPosition().y, _pointMax->LocalPosition().y, t);
    _transform->SetLocalScale({scale, scale, 1});
    _transform->SetLocalPositionXY({_transform->LocalPosition().x, y});
}

}  // namespace hayloft
