#pragma once

#include <functional>
#include <vector>

#include "platform/skeleton/Rig.h"

namespace hayloft {

// One contribution to one property of a bone: a track as it was written, or a motion's track fitted in.
// Times run from 0 to 1, and values are in the drawing's own terms.
struct Layer {
    int bone = 0;
    BoneTrack::Property property = BoneTrack::Property::Turn;
    glm::vec2 rest{0};
    std::function<glm::vec2(float)> value;
    std::vector<float> corners;  // The times at which the value may jump or change course.
};

// How a shared motion is laid over an animation.
struct MotionFit {
    float repeat = 1;
    float phase = 0;
    float strength = 1;
    float from = 0;
    float to = 1;

    Layer Apply(const Layer& layer) const;
    // The times of the animation at which the motion passes `moment`.
    std::vector<float> TimesOf(float moment) const;
};

// Adds up layers of the same bone and property into as few straight keys as follow them closely.
BoneTrack Flatten(const std::vector<Layer>& layers, float duration);

}  // namespace hayloft
