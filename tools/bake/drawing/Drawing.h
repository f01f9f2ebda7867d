#pragma once

#include <array>
#include <filesystem>
#include <glm/vec2.hpp>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "bake/drawing/Image.h"

namespace hayloft {

inline constexpr float kDrawingUnitsPerWorldUnit = 500;

// The margins that keep their size when a sprite is resized: left, top, right, bottom.
using Border = std::array<float, 4>;

// A point or a step of a drawing, in world units with y up.
inline glm::vec2 DrawingToWorld(glm::vec2 point) {
    return glm::vec2(point.x, -point.y) / kDrawingUnitsPerWorldUnit;
}

// An SVG file, understood as parts, pictures and skins (docs/drawings.md). Threads may share one.
class Drawing {
public:
    // A top-level group. Shapes that stand loose between the groups make up parts too.
    struct Part {
        std::string name;
        std::string parent;
        glm::vec2 pivot{0};
        std::vector<std::string> pictures;  // None for a marker.
        bool hidden = false;
        float resolution = 1;
        Border border{};
    };

    // What to render: one picture of one part or, without a part, the whole drawing at rest.
    struct View {
        std::string skin;
        const Part* part = nullptr;
        std::string picture;
        // A part that the whole drawing goes without.
        std::string leftOut;
    };

    // `shared` is the folder that holds common.svg.
    Drawing(const std::filesystem::path& file, const std::filesystem::path& shared);

    const std::filesystem::path& File() const { return _file; }
    const std::vector<Part>& Parts() const { return _parts; }
    const Part* FindPart(std::string_view name) const;
    // The default first; there is always one.
    const std::vector<std::string>& Skins() const { return _skins; }
    float Resolution() const { return _resolution; }
    const Border& GetBorder() const { return _border; }

    // The whole view box, at `scale` pixels a drawing unit.
    Image Render(const View& view, float scale) const;

private:
    void ReadRoot();
    void GroupLooseShapes();
    Part ReadPart(pugi::xml_node group) const;
    void AddCommon(const std::filesystem::path& file);
    void CheckReferences() const;
    void Select(pugi::xml_node root, const View& view) const;

    std::filesystem::path _file;
    pugi::xml_document _document;
    glm::vec2 _low{0};
    glm::vec2 _high{0};
    float _resolution = 1;
    Border _border{};
    std::vector<std::string> _skins;
    std::vector<Part> _parts;
};

}  // namespace hayloft
