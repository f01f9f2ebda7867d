#pragma once

#include <filesystem>

#include "bake/bundle/SpriteName.h"
#include "bake/drawing/Drawing.h"
#include "bake/util/Cache.h"

namespace hayloft {

// A sprite's pixels, and how they lie around its origin.
struct CutSprite {
    Image image;
    glm::vec2 topLeft{0};  // In world units, y up.
    float pixelsPerUnit = 1;
    Border border{};  // In world units.
};

// Cuts sprites out of one drawing, rendering only those that the cache lacks.
class SpriteCutter {
public:
    SpriteCutter(const std::filesystem::path& file, const std::filesystem::path& shared, float resolution,
                 const Cache& cache);

    const Drawing& GetDrawing() const { return _drawing; }
    CutSprite Cut(const SpriteName& name) const;

private:
    Drawing::View ViewOf(const SpriteName& name) const;

    Drawing _drawing;
    Hash _sources;
    float _resolution;
    const Cache& _cache;
};

}  // namespace hayloft
