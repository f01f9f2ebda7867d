/*
 * Runs the hand's loop: wait, show clip, move, hide clip, wait again. The stages are chained by
 * callbacks: the end of the show clip starts the mover, the mover's completion starts the hide
 * clip, and the end of that clip plays the next round. A Set function chooses the mover and has to
 * come before Play. Hide breaks the chain wherever it stands, by stopping the waiting routine, the
 * mover and the clip player.
 */
#include "ui/tutorial/TutorialFinger.h"

#include "audio/AudioController.h"
#include "platform/reflect/Type.h"

namespace hayloft {
namespace {

// When the hand touches down, counted from the start of its show clip.
constexpr float kTouchDownTime = 0.8f;

}  // namespace

void TutorialFinger::Describe(Type<TutorialFinger>& type) {
    type.Field("_transform", &TutorialFinger::_transform).OrOwn();
    type.Field("_containerGO", &TutorialFinger::_containerGO).Required();
    type.Field("_player", &TutorialFinger::_player).OrOwn().Required();
    type.Field("_moveDrag", &TutorialFinger::_moveDrag);
    type.Field("_moveTouch", &TutorialFinger::_moveTouch);
    type.Field("_moveRotation", &TutorialFinger::_moveRotation);
    type.Field("_loopShowDelay", &TutorialFinger::_loopShowDelay);
}

void TutorialFinger::Init() {
    _player->Init("");
    for (TutorialFinger_MoveMain* mover :
         std::initializer_list<TutorialFinger_MoveMain*>{_moveDrag, _moveTouch, _moveRotation}) {
        // A finger may lack a mover, but then the Set function for it must not be called.
        if (!mover) continue;
        // Hooked up before the first move, as OnMove_Complete is what leads on to the hide clip.
        mover->OnMove_Start = {this, &TutorialFinger::OnMove_Start};
        mover->OnMove_Complete = {this, &TutorialFinger::OnMove_Complete};
        mover->Init(*this);
    }
    _containerGO->SetActive(false);
}

void TutorialFinger::Play(float startShowDelay) {
    // Puts the finger back at the start of its move before it appears again.
    if (_mover) _mover->Reset();
    Show(startShowDelay);
}

void TutorialFinger::Show(float delay) {
    // True from the request on, so IsShow also holds during the delay and during the pauses
    // between rounds.
    _isShow = true;
    StartRoutine("OnShow_Delay", OnShow_Delay(delay));
}

void TutorialFinger::Hide() {
    // Covers the pause between rounds too, since that also waits in this routine.
    StopRoutine("OnShow_Delay");
    // Must come before the mover is let go, or its tween could run on with nothing left here to
    // stop it.
    if (_mover) _mover->Reset();
    _mover = nullptr;
    _player->Stop();
    _containerGO->SetActive(false);
    _isShow = false;
}

void TutorialFinger::Set_Drag(const HintPoints& points) {
    _moveDrag->SetParams(points);
    _mover = _moveDrag;
}

void TutorialFinger::Set_Touch(const HintPoints& points) {
    _moveTouch->SetParams(points);
    _mover = _moveTouch;
}

void TutorialFinger::Set_Rotation(Transform* point, float rotationTime, float radius, float startAngle,
                                  float turnCount) {
    _moveRotation->SetParams(point, rotationTime, radius, startAngle, turnCount);
    _mover = _moveRotation;
}

Routine TutorialFinger::OnShow_Delay(float delay) {
    if (delay > 0) co_await RealSeconds(delay);
    PlayClip(ANIM_TYPE::Tutorial_Show, {this, &TutorialFinger::OnShow_Start}, {this, &TutorialFinger::OnShow_Complete});
    // Counted beside the clip, not after it. Hiding the finger within this time stops the routine,
    // and the sound with it.
    co_await RealSeconds(kTouchDownTime);
    AudioController::Instance().PlaySound(SOUND_TYPE::Tutorial_TouchDown);
}

void TutorialFinger::PlayClip(ANIM_TYPE clip, Action onStart, Action onComplete) {
    // The clip is looked up by the enumerator's name, so renaming one means renaming its clip.
    _player->Play(std::move(onStart), std::move(onComplete), Animator_Player::Names{std::string(EnumName(clip))});
}

void TutorialFinger::OnShow_Complete() {
    // A touch completes at once, so there the hide clip follows directly on the show clip.
    if (_mover) _mover->Play();
}

void TutorialFinger::OnMove_Complete() {
    PlayClip(ANIM_TYPE::Tutorial_Hide, nullptr, {this, &TutorialFinger::OnHide_Complete});
}

void TutorialFinger::OnHide_Complete() {
    _containerGO->SetActive(false);
    // Later rounds wait for the loop's delay, whatever delay the first one had.
    Play(_loopShowDelay);
}

}  // namespace hayloft
