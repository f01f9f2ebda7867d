#pragma once

#include <vector>

#include "game/celebration/LevelComplete_ItemSkin.h"

namespace hayloft {

class Object_Jelly;

// A vegetable that loses a bite at every tap.
class LevelComplete_ItemSkin_Vegetable : public LevelComplete_ItemSkin {
public:
    static void Describe(Type<LevelComplete_ItemSkin_Vegetable>& type);

protected:
    void onTouch_Down() override;
    void init() override;

private:
    void ShowPart();
    bool IsEaten() const { return _curPartID >= std::ssize(_parts); }

    Ref<Object_Jelly> _jelly;
    Ref<Shake_Rotation> _shakeRotation;
    Ref<ExtPaticleSystem> _extPaticleSystem;
    // Its stages, the whole one first.
    std::vector<Ref<SceneObject>> _parts;

    int _sign = 1;
    int _curPartID = 0;
};

}  // namespace hayloft
