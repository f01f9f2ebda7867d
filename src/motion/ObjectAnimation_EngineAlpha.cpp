/*
 * Fades a list of renderers together with one tween on the engine's object. Show and hide both end
 * in SetScale, which either jumps or starts a tween whose handlers are found by the names
 * registered in Describe. The update handler writes one alpha to all renderers, and the start and
 * completion handlers pass on to the base class, which informs ObjectAnimation.
 */
#include "motion/ObjectAnimation_EngineAlpha.h"

#include "platform/reflect/Type.h"
#include "platform/tween/Tween.h"

namespace hayloft {

void ObjectAnimation_EngineAlpha::Describe(Type<ObjectAnimation_EngineAlpha>& type) {
    type.Field("_showAlpha", &ObjectAnimation_EngineAlpha::_showAlpha);
    type.Field("_showEaseType", &ObjectAnimation_EngineAlpha::_showEaseType);
    type.Field("_hideAlpha", &ObjectAnimation_EngineAlpha::_hideAlpha);
    type.Field("_hideEaseType", &ObjectAnimation_EngineAlpha::_hideEaseType);
    // Required because the first renderer is read without a check for an empty list.
    type.Field("_spriteRenderers", &ObjectAnimation_EngineAlpha::_spriteRenderers).OrOwn().Required();
    // These three names must match the strings given to Tween::Value in SetScale.
    type.Handler("OnAlpha_Start", &ObjectAnimation_EngineAlpha::OnAlpha_Start);
    type.Handler("OnAlpha_Update", &ObjectAnimation_EngineAlpha::OnAlpha_Update);
    type.Handler("OnAlpha_Complete", &ObjectAnimation_EngineAlpha::OnAlpha_Complete);
}

float ObjectAnimation_EngineAlpha::GetAnimationTime(float speed, VISIBLE_STATE toVisibleState) const {
    // Measures from the present alpha, so an interrupted fade takes just the time for what is
    // left. From 0.25 to a shown alpha of 1 the way is 0.75, which at speed 0.5 takes 1.5 seconds.
    return Tween::Duration(AlphaWhen(toVisibleState) - _spriteRenderers.front()->Alpha(), speed);
}

void ObjectAnimation_EngineAlpha::Init_Virtual(VISIBLE_STATE startVisibleState) {
    // `none` has to be kept out here, because AlphaWhen would answer it with the hide alpha and
    // the pictures would change their look.
    if (startVisibleState != VISIBLE_STATE::none) OnAlpha_Update(AlphaWhen(startVisibleState));
}

void ObjectAnimation_EngineAlpha::SetScale(float alpha, float time, float delay, TweenEase ease) {
    // A tween left from the other direction would go on writing its own alpha over this one. It
    // also has to end before a jump, which starts no tween.
    Stop();
    // Both must be zero to jump. With a delay of 1 and no time, the change still goes through the
    // tween, which waits and reports a start.
    if (time == 0 && delay == 0) {
        OnAlpha_Update(alpha);
        OnComplete();
        return;
    }
    // Starts at the first renderer's present alpha, so a hide that interrupts a show at 0.6 goes
    // on from 0.6. Renderers with another alpha take on the common one at the first update.
    Tween::Value(Object(), {.from = _spriteRenderers.front()->Alpha(),
                            .to = alpha,
                            .time = time,
                            .delay = delay,
                            .ease = ease,
                            .onStart = "OnAlpha_Start",
                            .onUpdate = "OnAlpha_Update",
                            .onComplete = "OnAlpha_Complete"});
}

void ObjectAnimation_EngineAlpha::OnAlpha_Update(float alpha) {
    for (const auto& renderer : _spriteRenderers) renderer->SetAlpha(alpha);
}

}  // namespace hayloft
