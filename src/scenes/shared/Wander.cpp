/*
 * Loops walks and rests: the end of a walk plays the idle animation and requests the next. Init
 * fetches the plugins that the other methods use.
 */
#include "scenes/shared/Wander.h"

#include "platform/scene/Random.h"
#include "puzzle/Puzzle_Object.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_SkeletonAnim.h"

namespace hayloft {

void Wander::Init(const Puzzle_Object& walker, Vec2 rangeX, float mindistk) {
    _move = walker.GetPlugin<Puzzle_ObjectPlugin_Move>();
    _puppet = walker.PluginSkeleton();
    _move->SetRangeX(rangeX, mindistk);
}

void Wander::SetMove(float delay) {
    // Zero sets off at once. The walk animation waits for OnMove_Start, so the animal does not
    // stride during its pause.
    if (delay < 0) delay = Random::Range(_gait.pauses);
    _move->Move(_move->GetPosX(), _gait.speed, delay, TweenEase::linear, {this, &Wander::OnMove_Start},
                {this, &Wander::OnMove_Complete});
}

void Wander::OnMove_Start() {
    _puppet->Play({_gait.key});
}

void Wander::OnMove_Complete() {
    _puppet->Play({"idle"});
    SetMove();
}

}  // namespace hayloft
