#pragma once

#include <vector>

#include "platform/render/DrawList.h"

namespace hayloft {

// All that there is to draw at one moment. It is good until the world's next step.
struct Frame {
    // Of the current world.
    static Frame Capture();

    Color background{0, 0, 0, 1};
    // Around the picture, where the window has another shape.
    Color border{0, 0, 0, 1};
    // One for each camera, the main camera's first, and then the labels.
    std::vector<DrawList> views;
    // How far the first view is blurred, from 0 to 1.
    float blur = 0;
};

}  // namespace hayloft
