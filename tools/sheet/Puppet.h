#pragma once

#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "bake/drawing/Drawing.h"
#include "platform/skeleton/Pose.h"

namespace hayloft {

// A rectangle in world units, y up, that grows to hold what it is given.
struct Extent {
    glm::vec2 low{std::numeric_limits<float>::max()};
    glm::vec2 high{std::numeric_limits<float>::lowest()};

    void Add(glm::vec2 point);
    glm::vec2 Size() const { return high - low; }
};

// A drawing cut into its pictures and put together again, as the game does it, for painting with Cairo.
class Puppet {
public:
    using Stance = std::vector<PlacedBone>;

    explicit Puppet(const std::filesystem::path& file);

    std::string Name() const { return _drawing.File().stem(); }
    const Rig& GetRig() const { return _rig; }
    // At rest without an animation.
    Stance StanceAt(const Animation* animation, float time) const;

    // Renders the pictures of a skin at `scale` pixels a drawing unit, for Measure and Paint.
    void Cut(const std::string& skin, float scale);
    void Measure(const std::string& skin, const Stance& stance, Extent& extent) const;
    // The context must be set up in world units, with the origin at the puppet's.
    void Paint(cairo_t* context, const std::string& skin, const Stance& stance);

private:
    struct Picture {
        Image image;
        glm::mat3x2 pixelsToBone;
    };

    Drawing _drawing;
    Rig _rig;
    std::map<std::string, std::vector<std::vector<Picture>>> _pictures;  // By skin, bone and picture.
};

}  // namespace hayloft
