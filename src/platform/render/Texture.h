#pragma once

#include <functional>

#include "platform/core/Ref.h"
#include "platform/render/Pixels.h"

namespace hayloft {

class Graphics;

// A picture on the graphics device. In a world that draws it is uploaded when it is made, which is while a screen
// loads. In any other its pixels are not even produced, until someone asks for a picture of that world.
class Texture {
public:
    // Called once at most, and then let go of. What it throws is one error line, and the texture stays clear.
    using Source = std::function<Pixels()>;

    explicit Texture(Source source);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    // What the device calls it.
    unsigned HandleOn(Graphics& graphics) const;

private:
    mutable Source _source;
    mutable Ref<Graphics> _graphics;
    mutable unsigned _handle = 0;
};

}  // namespace hayloft
