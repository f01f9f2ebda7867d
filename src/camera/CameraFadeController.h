#pragma once

#include "platform/render/SpriteRenderer.h"

namespace hayloft {

// The cover that hides the picture between two screens. The game opens behind it.
class CameraFadeController : public Component {
public:
    using actionCameraFade = Action;

    static void Describe(Type<CameraFadeController>& type);

    static inline Ref<CameraFadeController> instance;

    float Alpha() const { return _spriteRenderer->Alpha(); }
    // How long every fade takes, in real seconds.
    float CameraFadeTime() const { return _cameraFadeTime; }

    // Covers the screen. A fade that is interrupted never completes.
    void FadeIn(actionCameraFade onActionComplete = {}) { FadeIn({}, std::move(onActionComplete)); }
    void FadeIn(actionCameraFade onActionStart, actionCameraFade onActionComplete);
    // Reveals the screen.
    void FadeOut(actionCameraFade onActionComplete = {}) { FadeOut({}, std::move(onActionComplete)); }
    void FadeOut(actionCameraFade onActionStart, actionCameraFade onActionComplete);
    // Fades to that opacity, with the callbacks that are stored.
    void SetColor(float _to);

protected:
    void OnCreate() override;

private:
    void OnColor_Start();
    void OnColor_Update(float val);
    void OnColor_Complete();

    Ref<SpriteRenderer> _spriteRenderer;
    float _cameraFadeTime = 0.8f;

    bool _isFadeInProgress = false;
    actionCameraFade _onActionStart;
    actionCameraFade _onActionComplete;
};

}  // namespace hayloft
