#pragma once

#include "platform/render/Frame.h"
#include "platform/render/Pixels.h"
#include "platform/scene/Service.h"

namespace hayloft {

// What a frame cost.
struct DrawStats {
    int drawCalls = 0;
    // The pixels drawn, in whole screens.
    float screens = 0;
};

// The graphics device. A world that nobody looks at has none.
class Graphics : public Service {
public:
    // Gives a handle that is never 0.
    virtual unsigned Upload(IntVec2 size, const PixelBands& bands) = 0;
    virtual void Release(unsigned handle) = 0;

    virtual DrawStats Draw(const Frame& frame) = 0;
    // Waits until all that was drawn is really there.
    virtual void Finish() = 0;
    // The frame drawn last.
    virtual Pixels ReadPixels() = 0;
};

}  // namespace hayloft
