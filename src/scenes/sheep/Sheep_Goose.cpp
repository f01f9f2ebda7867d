/*
 * Alternates idle wandering with jumps. SetJump halts the walk and plays "tap", the start of that
 * animation launches the hop, and the end of the hop clears the flag and schedules the next walk.
 */
#include "scenes/sheep/Sheep_Goose.h"

#include "camera/CameraController.h"
#include "motion/ObjectPosition.h"
#include "motion/Shakes.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/reflect/Type.h"
#include "platform/scene/Random.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_Jump.h"
#include "scenes/shared/Idioms.h"

namespace hayloft {
namespace {

constexpr float kLeftmost = 0.866f;
constexpr float kEdgeMargin = 0.05f;
constexpr Vec2 kPauseAfterJump{1, 3};

}  // namespace

void Sheep_Goose::Describe(Type<Sheep_Goose>& type) {
    type.Base<Puzzle_Object>();
    type.Field("_particleSystem", &Sheep_Goose::_particleSystem).Required();
    type.Field("_shakePosition", &Sheep_Goose::_shakePosition).Required();
    type.Field("_objectPosition", &Sheep_Goose::_objectPosition).OrOwn().Required();
}

void Sheep_Goose::init() {
    _shakePosition->OnShake_Complete = {this, &Sheep_Goose::OnJump_Complete};
    _objectPosition->Init();
    _pluginSkeleton->OnSkeletonAnim_TouchDown = {this, &Sheep_Goose::OnSkeletonAnim_TouchDown};
    _pluginSkeleton->OnSkeletonAnim_AnimationStart.Add(this, &Sheep_Goose::OnSkeletonAnim_AnimationStart);
    // With a half view width of 1.78, the range is 0.866 to 1.73, and the default of 4 makes each
    // walk at least 0.216 long.
    _wander.Init(*this, {kLeftmost, CameraController::HalfViewWidth() - kEdgeMargin});
    SetMove(Random::Range(kPause));
}

void Sheep_Goose::OnScissors_Update(Vec3 scissorsPoint) {
    PlayAt(*_particleSystem, scissorsPoint);
    SetJump();
}

void Sheep_Goose::SetJump() {
    if (std::exchange(_isJump, true)) return;
    // Stops the walk first, since a pending one could otherwise start its run animation over the
    // jump.
    _wander.Stop();
    _pluginSkeleton->Play({"tap"});
}

void Sheep_Goose::OnSkeletonAnim_AnimationStart() {
    const TrackEntryPtr& started = _pluginSkeleton->StartTrackEntry();
    // Other animations report their start here too, hence the key check. The hop begins here
    // rather than in SetJump because its length is taken from the started track.
    if (_pluginSkeleton->GetKey(started) == "tap") Hop(*_shakePosition, HopTime(*started), kHopHeights);
}

void Sheep_Goose::OnJump_Complete() {
    _isJump = false;
    _pluginSkeleton->Play({"idle"});
    SetMove(Random::Range(kPauseAfterJump));
}

}  // namespace hayloft
