#pragma once

#include "touch/ITouchController.h"

namespace hayloft {

// The base of every screen's root. It listens to the dispatcher from just before its first frame until it is destroyed.
class GameTouchController : public Component, public ITouchController {
public:
    static void Describe(Type<GameTouchController>& type);

    // Happens by itself once. The loader repeats it for a screen that it has kept.
    void EnterScreen();

protected:
    virtual void GameTouchInit() {}
    virtual void OnDestroy_Virtual() {}

    void OnFirstFrame() override { EnterScreen(); }
    void OnDestroy() override;

    Ref<Transform> _transform;
};

}  // namespace hayloft
