/*
 * Hatches a chick hop by hop. Play puts the shell back together, each jump start sheds the next
 * piece, and the landing after the last piece starts the run off the screen. The start of the run
 * notifies the hay, and its end returns the chick to the pool. A hop during the run stops it, and
 * the landing starts it again.
 */
#include "scenes/chicken/Chicken_ChickEgg.h"

#include "audio/AudioController.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/reflect/Type.h"
#include "platform/render/SpriteRenderer.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_Jump.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_Move.h"
#include "scenes/chicken/Chicken_Hay.h"
#include "scenes/shared/Idioms.h"

namespace hayloft {
namespace {

constexpr float kRunSpeed = 0.25f;
constexpr float kPauseBeforeRun = 0.5f;

}  // namespace

void Chicken_ChickEgg::Describe(Type<Chicken_ChickEgg>& type) {
    type.Base<PooledObject>();
    type.Field("_particleSystems", &Chicken_ChickEgg::_particleSystems);
    type.Field("_spriteRenderers", &Chicken_ChickEgg::_spriteRenderers);
}

void Chicken_ChickEgg::InitPool(Puzzle_ObjectPool* objectPool) {
    _pluginJump = GetPlugin<Puzzle_ObjectPlugin_Jump>();
    _pluginJump->OnObjectPlugin_JumpComplete = {this, &Chicken_ChickEgg::OnObjectPlugin_JumpComplete};
    _pluginJump->OnObjectPlugin_JumpStart = {this, &Chicken_ChickEgg::OnObjectPlugin_JumpStart};
    _pluginMove = GetPlugin<Puzzle_ObjectPlugin_Move>();
    PooledObject::InitPool(objectPool);
}

void Chicken_ChickEgg::Play(Chicken_Hay* hay) {
    _hay = hay;
    // With three pieces, the hatching hop gives 0 and the next three hops give 1, 2 and 3, at
    // which the chick is out.
    _tapCount = -1;
    EggsUpdate();
    ParticlesPlay();
    _pluginSkeleton->Play({"tap"});
}

void Chicken_ChickEgg::EggsUpdate() {
    // Piece i stays while i is at least the count: at -1 and 0 the shell is whole, at 1 piece 0 is
    // gone.
    for (int i = 0; i < std::ssize(_spriteRenderers); ++i) _spriteRenderers[i]->SetEnabled(i >= _tapCount);
}

void Chicken_ChickEgg::ParticlesPlay() {
    AudioController::Instance().PlaySound(SOUND_TYPE::Common_egg);
    PlayAll(_particleSystems);
}

void Chicken_ChickEgg::OnObjectPlugin_JumpStart() {
    SetTouchable(false);
    // Tested before the count rises, so the hop that sheds the last piece still takes the other
    // branch. Only hops after it have a run to stop.
    if (IsOutOfShell()) {
        AudioController::Instance().StopSound(SOUND_TYPE::Animals_chik_run, 0);
        _pluginMove->Stop();
    } else {
        ++_tapCount;
        ParticlesPlay();
        EggsUpdate();
    }
    AudioController::Instance().PlaySound(SOUND_TYPE::Animals_chik_tap);
}

void Chicken_ChickEgg::OnObjectPlugin_JumpComplete() {
    SetTouchable(true);
    // The count now includes this hop, so the one that shed the last piece also sets off the run.
    if (!IsOutOfShell()) return;
    _pluginMove->Move(OffScreenX(*_objectSize, -1), kRunSpeed, kPauseBeforeRun, TweenEase::linear,
                      {this, &Chicken_ChickEgg::OnMove_Start}, {this, &Chicken_ChickEgg::OnMove_Complete});
}

void Chicken_ChickEgg::OnMove_Start() {
    AudioController::Instance().PlaySoundLoop(SOUND_TYPE::Animals_chik_run, 0);
    // The pointer is cleared as it is used, so the hay hears of each hatching once, even if a hop
    // interrupts the run and it starts anew.
    if (_hay) std::exchange(_hay, nullptr)->OnChick_HideStart();
    _pluginSkeleton->Play({"walk"});
}

void Chicken_ChickEgg::OnMove_Complete() {
    AudioController::Instance().StopSound(SOUND_TYPE::Animals_chik_run, 0);
    _pluginSkeleton->Stop();
    ReturnToPool();
}

}  // namespace hayloft
