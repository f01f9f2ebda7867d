#pragma once

#include "puzzle/Puzzle_Object.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_SkeletonAnim.h"
#include "scenes/shared/Wander.h"

namespace hayloft {

class ObjectPosition;
class Shake_Position;

// The beetle that runs along the bottom of the view now and then. A tap makes it hop and run off at once.
class Pig_Bug : public Puzzle_Object {
public:
    static void Describe(Type<Pig_Bug>& type);

    void SetMove(float delay) { _wander.SetMove(delay); }
    void SetJump();

protected:
    void init() override;
    void onTouch_Down(const Touches&) override { SetJump(); }

private:
    // Lets no tap animation play: a tap makes it hop and run off, and nothing more.
    std::optional<AnimKeys> OnSkeletonAnim_TouchDown(AnimKeys) { return std::nullopt; }
    void OnJump_Complete();

    Ref<Shake_Position> _shakePosition;
    Ref<ObjectPosition> _objectPosition;
    std::vector<std::string> _skins;
    // A template may list places here; the beetle picks its own.
    std::vector<float> _points;
    bool _isJump = false;
    Wander _wander{{.speed = 0.5f, .pauses = {7, 14}, .key = "run"}};
};

}  // namespace hayloft
