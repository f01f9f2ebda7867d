#pragma once

#include "platform/core/Ref.h"
#include "platform/render/Pixels.h"

namespace hayloft {

class Graphics;

// A picture on the graphics device. In a world that draws it is uploaded when it is made, which is while a screen
// loads. In any other its pixels are not even produced, until someone asks for a picture of that world.
class Texture {
public:
    // The bands are read once at most, and then let go of.
    Texture(IntVec2 size, PixelBands bands);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    // What the device calls it.
    unsigned HandleOn(Graphics& graphics) const;

private:
    IntVec2 _size;
    mutable PixelBands _bands;
    mutable Ref<Graphics> _graphics;
    mutable unsigned _handle = 0;
};

}  // namespace hayloft
