/*
 * Turns pours into a rising sprite. Add raises the target level at once, and a tween then carries
 * the visible level up to it, resizing the sprite at each update. The end of the tween stops the
 * pouring sound and tells the listener.
 */
#include "scenes/bee/Bee_PotHoney.h"

#include "audio/AudioController.h"
#include "platform/reflect/Type.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace hayloft {
namespace {

constexpr SOUND_TYPE kPouringSound = SOUND_TYPE::Animals_cow_milk;
constexpr float kCheerDelay = 0.25f;

}  // namespace

void Bee_PotHoney::Describe(Type<Bee_PotHoney>& type) {
    type.Field("_spriteRenderer", &Bee_PotHoney::_spriteRenderer).OrOwn().Required();
    type.Handler("OnAdd_Update", &Bee_PotHoney::OnAdd_Update);
    type.Handler("OnAdd_Complete", &Bee_PotHoney::OnAdd_Complete);
}

void Bee_PotHoney::Init() {
    // Read before Reset, which shrinks the sprite to nothing. Init therefore needs the sprite at
    // its full height.
    _maxH = _spriteRenderer->Size().y;
    Reset();
}

void Bee_PotHoney::Reset() {
    _needProgress = 0;
    OnAdd_Update(0);
}

void Bee_PotHoney::Add(float time, float p) {
    // Capped at a full pot: 0.9 and a pour of 0.25 make 1, not 1.15.
    _needProgress = std::min(_needProgress + p, 1.0f);
    AudioController::Instance().PlaySoundLoop(kPouringSound, 0);
    Tween::Value(Object(), {.from = _curProgress,
                            .to = _needProgress,
                            .time = time,
                            .ease = TweenEase::easeInOutSine,
                            .onUpdate = "OnAdd_Update",
                            .onComplete = "OnAdd_Complete"});
}

void Bee_PotHoney::OnAdd_Update(float progress) {
    _curProgress = progress;
    // The width stays as it is. With a full height of 2, a progress of 0.25 gives a height of 0.5.
    _spriteRenderer->SetSize({_spriteRenderer->Size().x, Lerp(0.0f, _maxH, progress)});
}

void Bee_PotHoney::OnAdd_Complete() {
    AudioController& audio = AudioController::Instance();
    audio.StopSound(kPouringSound, 0);
    audio.PlaySound(SOUND_TYPE::Animals_boy_2_happy, kCheerDelay);
    OnHoney_AddComplete();
}

}  // namespace hayloft
