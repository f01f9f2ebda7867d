#pragma once

#include "platform/render/Graphics.h"

namespace hayloft {

// Draws the current world with the real renderer and no display. All of it throws where there is no OpenGL ES 3.
class Canvas {
public:
    // Gives the world its graphics device, if it has none. From then on textures are uploaded as they load.
    static Graphics& Open();
    // Returns when the frame is complete.
    static DrawStats Draw();
    static Pixels Shot();
};

}  // namespace hayloft
