#pragma once

#include "platform/scene/Component.h"

namespace hayloft {

class SpriteRenderer;

// The loading screen's bar: a sprite that grows to the width that its template gave it.
class LevelLoading_Progress : public Component {
public:
    static void Describe(Type<LevelLoading_Progress>& type);

    void Init();
    void OnUpdate(float t) { SetWidth(Lerp(_from, _to, t)); }

private:
    void SetWidth(float width);

    Ref<SpriteRenderer> _spriteRenderer;
    float _from = 0;
    float _to = 0;
};

}  // namespace hayloft
