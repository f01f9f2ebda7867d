#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace hayloft {

class Bundle;
class Texture;

// A rectangle of a texture, and where it lies around its object.
struct Sprite {
    // The margins that keep their size when the sprite is resized, in world units.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
    };

    struct Piece {
        Rect rect;
        Rect uv;
    };

    // By one of the names in docs/drawings.md.
    static std::shared_ptr<const Sprite> Load(Bundle& bundle, const std::string& name);

    // Without one the sprite is plain white.
    std::shared_ptr<const Texture> texture;
    // In shares of the texture, from its top-left corner: `uv.Min()` is the picture's top-left corner.
    Rect uv{0, 0, 1, 1};
    // In world units around the pivot, y up.
    Rect rect;
    Border border;
    // No pixel lets anything through, so it is drawn without blending.
    bool isOpaque = false;
    // A large picture with much that is clear is drawn as these, in place of its whole rectangle.
    std::vector<Piece> pieces;
};

}  // namespace hayloft
