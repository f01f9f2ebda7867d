/*
 * Fades one sprite from opaque to clear and records how far that has got: show, hide_progress
 * while the tween runs, then hide.
 */
#include "scenes/bee/Bee_Honeycomb_Cell.h"

#include "platform/reflect/Type.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace hayloft {

void Bee_Honeycomb_Cell::Describe(Type<Bee_Honeycomb_Cell>& type) {
    type.Field("_spriteRenderer", &Bee_Honeycomb_Cell::_spriteRenderer).OrOwn().Required();
    // The tween in Hide refers to both handlers by name, so these strings have to match the ones
    // there.
    type.Handler("OnColor_Update", &Bee_Honeycomb_Cell::OnColor_Update);
    type.Handler("OnColor_Complete", &Bee_Honeycomb_Cell::OnColor_Complete);
}

void Bee_Honeycomb_Cell::Init() {
    _animationState = ANIMATION_STATE::show;
    _spriteRenderer->SetAlpha(1);
}

void Bee_Honeycomb_Cell::Hide(float time, actionCell onActionComplete) {
    _animationState = ANIMATION_STATE::hide_progress;
    _onActionComplete = std::move(onActionComplete);
    Tween::Value(Object(),
                 {.from = 1, .to = 0, .time = time, .onUpdate = "OnColor_Update", .onComplete = "OnColor_Complete"});
}

void Bee_Honeycomb_Cell::OnColor_Update(float alpha) {
    _spriteRenderer->SetAlpha(alpha);
}

void Bee_Honeycomb_Cell::OnColor_Complete() {
    // Set before the callback, which would otherwise still see a fade in progress.
    _animationState = ANIMATION_STATE::hide;
    _onActionComplete.Take()(this);
}

}  // namespace hayloft
