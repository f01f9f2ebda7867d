#pragma once

#include "puzzle/Puzzle_Object.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_SkeletonAnim.h"
#include "scenes/shared/Wander.h"

namespace hayloft {

// Struts along the fence. A tap or the dog's bark startles it, and then it walks on at once.
class Pig_Turkey : public Puzzle_Object {
public:
    void SetMove(float delay) { _wander.SetMove(delay); }
    // As if it had been tapped, once it is placed.
    void SetScared();

protected:
    void init() override;
    void setCollect_Complete() override { _wander.SetMove(); }

private:
    std::optional<AnimKeys> OnSkeletonAnim_TouchDown(AnimKeys keys);
    void OnSkeletonAnim_AnimationComplete();

    Wander _wander{{.speed = 0.1f, .pauses = {7, 14}, .key = "run"}};
};

}  // namespace hayloft
