/*
 * Fades a sprite that covers the screen by tweening its opacity. FadeIn and FadeOut store their
 * callbacks and hand a target to SetColor, which starts the tween; the tween then reports back
 * through the three OnColor handlers. One pair of callbacks is stored at a time, so a new fade
 * replaces those of the one it interrupts.
 */
#include "camera/CameraFadeController.h"

#include "platform/reflect/Type.h"
#include "platform/tween/Tween.h"

namespace hayloft {

void CameraFadeController::Describe(Type<CameraFadeController>& type) {
    type.Field("_spriteRenderer", &CameraFadeController::_spriteRenderer).OrOwn().Required();
    type.Field("_cameraFadeTime", &CameraFadeController::_cameraFadeTime);
    // The tween finds its handlers by these names, so they must match the strings in SetColor.
    type.Handler("OnColor_Start", &CameraFadeController::OnColor_Start);
    type.Handler("OnColor_Update", &CameraFadeController::OnColor_Update);
    type.Handler("OnColor_Complete", &CameraFadeController::OnColor_Complete);
}

void CameraFadeController::FadeIn(actionCameraFade onActionStart, actionCameraFade onActionComplete) {
    _onActionStart = std::move(onActionStart);
    _onActionComplete = std::move(onActionComplete);
    SetColor(1);
}

void CameraFadeController::FadeOut(actionCameraFade onActionStart, actionCameraFade onActionComplete) {
    _onActionStart = std::move(onActionStart);
    _onActionComplete = std::move(onActionComplete);
    SetColor(0);
}

void CameraFadeController::SetColor(float _to) {
    // A finished fade to 0 leaves the renderer off, so it has to be switched on before the next
    // one.
    _spriteRenderer->SetEnabled(true);
    _isFadeInProgress = true;
    Tween::Stop(Object());
    // Starts from the present opacity: a fade-out begun at 0.4 goes from there to 0 and still
    // takes the full time. Real time keeps it running while game time is slowed or stopped.
    Tween::Value(Object(), {.from = Alpha(),
                            .to = _to,
                            .time = _cameraFadeTime,
                            .isRealTime = true,
                            .onStart = "OnColor_Start",
                            .onUpdate = "OnColor_Update",
                            .onComplete = "OnColor_Complete"});
}

void CameraFadeController::OnCreate() {
    instance = this;
    // Opaque from the start, so the picture stays hidden until the first FadeOut.
    _spriteRenderer->SetAlpha(1);
}

void CameraFadeController::OnColor_Start() {
    _onActionStart.Take()();
}

void CameraFadeController::OnColor_Update(float val) {
    _spriteRenderer->SetAlpha(val);
}

void CameraFadeController::OnColor_Complete() {
    _isFadeInProgress = false;
    // Only an opacity of exactly 0 switches the cover off; a fade to 0.5 leaves it drawn.
    if (Alpha() == 0) _spriteRenderer->SetEnabled(false);
    _onActionComplete();
}

}  // namespace hayloft
