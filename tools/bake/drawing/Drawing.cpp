/*
 * Reads an SVG file into parts and renders views of it. The constructor makes all the changes to
 * the stored tree: it reads the root's settings, wraps loose shapes in groups, lists the groups as
 * parts and then mixes in the common elements. Render works on a copy of that tree, in which
 * Select hides or moves what the view leaves out. A part's name is the id of its top-level group,
 * by which Select finds the group again.
 */
#include "bake/drawing/Drawing.h"

#include <algorithm>
#include <glm/common.hpp>
#include <set>

#include "bake/drawing/Svg.h"
#include "bake/util/BakeError.h"

namespace hayloft {
namespace {

// A view box edge this close to a pixel's edge counts as on it.
constexpr float kPixelTolerance = 0.01f;

bool Contains(const std::vector<std::string>& words, const std::string& word) {
    return std::ranges::find(words, word) != words.end();
}

bool IsPart(pugi::xml_node element) {
    return element.name() == std::string_view("g") && element.attribute("id");
}

// Without the attribute the caller's value holds: 1 for the root, and the root's own for a part.
float ReadResolution(pugi::xml_node element, float otherwise) {
    if (!element.attribute("data-resolution")) return otherwise;
    const float resolution = svg::Numbers(element, "data-resolution", 1)[0];
    if (resolution <= 0) throw BakeError("data-resolution must be above 0");
    return resolution;
}

// One number serves all sides, so "8" gives {8, 8, 8, 8}; otherwise there must be four.
Border ReadBorder(pugi::xml_node element) {
    if (!element.attribute("data-border")) return {};
    const bool isEven = svg::Words(element.attribute("data-border")).size() == 1;
    const std::vector<float> sides = svg::Numbers(element, "data-border", isEven ? 1 : 4);
    return isEven ? Border{sides[0], sides[0], sides[0], sides[0]} : Border{sides[0], sides[1], sides[2], sides[3]};
}

// Hides the elements whose `attribute` lists other names than `chosen`.
void ShowOnly(pugi::xml_node top, const char* attribute, const std::string& chosen) {
    svg::ForEachElement(top, [&](pugi::xml_node element) {
        const pugi::xml_attribute names = element.attribute(attribute);
        if (names && !Contains(svg::Words(names), chosen)) svg::Attribute(element, "display") = "none";
    });
}

}  // namespace

Drawing::Drawing(const std::filesystem::path& file, const std::filesystem::path& shared) : _file(file) {
    Within(file.string(), [&] {
        // The order matters. ReadPart falls back on the resolution from ReadRoot and expects loose
        // shapes to be in groups. Common elements come in after the parts are read, or their
        // groups would be listed too, but before the check, as the drawing may refer to them.
        _document = svg::Load(file);
        ReadRoot();
        GroupLooseShapes();
        for (const pugi::xml_node group : _document.document_element().children("g")) {
            const std::string name = group.attribute("id").value();
            _parts.push_back(Within("part \"" + name + '"', [&] { return ReadPart(group); }));
        }
        AddCommon(shared / "common.svg");
        CheckReferences();
    });
}

const Drawing::Part* Drawing::FindPart(std::string_view name) const {
    const auto found = std::ranges::find(_parts, name, &Part::name);
    return found == _parts.end() ? nullptr : &*found;
}

void Drawing::ReadRoot() {
    const pugi::xml_node root = _document.document_element();
    const std::vector<float> box = svg::Numbers(root, "viewBox", 4);
    if (box[2] <= 0 || box[3] <= 0) throw BakeError("the viewBox is empty");
    // The box holds left, top, width and height: "-50 -100 100 200" gives _low (-50, -100) and
    // _high (50, 100).
    _low = {box[0], box[1]};
    _high = _low + glm::vec2(box[2], box[3]);
    _resolution = ReadResolution(root, 1);
    _border = ReadBorder(root);
    _skins = svg::Words(root.attribute("data-skins"));
    if (_skins.empty()) _skins = {"default"};

    for (const auto& [name, value] :
         {std::pair{"stroke-width", "5"}, {"stroke-linecap", "round"}, {"stroke-linejoin", "round"}}) {
        if (!root.attribute(name)) svg::Attribute(root, name) = value;
    }
}

void Drawing::GroupLooseShapes() {
    pugi::xml_node root = _document.document_element();
    pugi::xml_node group;
    int groups = 0;
    // Walks a copy of the list, since moving shapes changes the children of the root.
    for (const pugi::xml_node child : std::vector(root.begin(), root.end())) {
        if (IsPart(child)) {
            // A part ends a run of loose shapes, which keeps the paint order: circle, path, part,
            // rect become loose-shapes-1 with the first two, the part, and loose-shapes-2 with the
            // rect.
            group = {};
        } else if (svg::IsDrawn(child)) {
            if (!group) {
                group = root.insert_child_before("g", child);
                group.append_attribute("id") = ("loose-shapes-" + std::to_string(++groups)).c_str();
            }
            group.append_move(child);
        }
    }
}

Drawing::Part Drawing::ReadPart(pugi::xml_node group) const {
    Part part{.name = group.attribute("id").value(),
              .parent = group.attribute("data-parent").as_string("root"),
              .hidden = group.attribute("data-hidden").as_bool(),
              .resolution = ReadResolution(group, _resolution),
              .border = ReadBorder(group)};
    // FindPart sees just the parts before this one. "root" is what parts without a data-parent
    // name as their parent.
    if (part.name == "root" || FindPart(part.name)) throw BakeError("the name is taken");
    // These marks separate the pieces of a SpriteName.
    if (part.name.find_first_of("#.@~") != std::string::npos) throw BakeError("a name cannot hold # . @ or ~");
    if (group.attribute("data-pivot")) {
        const std::vector<float> pivot = svg::Numbers(group, "data-pivot", 2);
        part.pivot = {pivot[0], pivot[1]};
    }
    // Visits the group itself too. Pictures keep the order in which they first appear, and Select
    // falls back on the first.
    svg::ForEachElement(group, [&](pugi::xml_node element) {
        for (const std::string& picture : svg::Words(element.attribute("data-picture"))) {
            if (!Contains(part.pictures, picture)) part.pictures.push_back(picture);
        }
    });
    if (part.pictures.empty() && group.find_child(svg::IsDrawn)) part.pictures = {"shown"};
    return part;
}

void Drawing::AddCommon(const std::filesystem::path& file) {
    const pugi::xml_document common = Within(file.string(), [&] { return svg::Load(file); });
    // Going backwards while prepending keeps the order: of a and b, b goes in first, then a before
    // it.
    for (pugi::xml_node node = common.document_element().last_child(); node; node = node.previous_sibling()) {
        _document.document_element().prepend_copy(node);
    }
}

void Drawing::CheckReferences() const {
    std::set<std::string> ids;
    const pugi::xml_node root = _document.document_element();
    // Gathers the ids first, as a reference may come before its target.
    svg::ForEachElement(root, [&](pugi::xml_node element) { ids.insert(element.attribute("id").value()); });
    svg::ForEachElement(root, [&](pugi::xml_node element) {
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const std::string value = attribute.value();
            std::string id;
            // In "url(#glow)" the closing bracket is at 9, so substr(5, 4) gives "glow".
            if (value.starts_with("url(#")) id = value.substr(5, value.find(')') - 5);
            // The attribute's name counts because a colour such as "#fff" starts the same way.
            if (value.starts_with('#') && std::string_view(attribute.name()).ends_with("href")) id = value.substr(1);
            if (!id.empty() && !ids.contains(id)) throw BakeError("nothing has the id \"" + id + '"');
        }
        for (const std::string& skin : svg::Words(element.attribute("data-skin"))) {
            if (!Contains(_skins, skin)) throw BakeError("the skin \"" + skin + "\" is not in data-skins");
        }
    });
}

// Changes the tree under `root`, which must belong to a copy. `view.part` is compared by address,
// so it must point into this drawing's own parts.
void Drawing::Select(pugi::xml_node root, const View& view) const {
    pugi::xml_attribute classes = svg::Attribute(root, "class");
    classes = (std::string(classes.value()) + " as-" + view.skin).c_str();
    ShowOnly(root, "data-skin", view.skin);

    // A view of one part shows it even if it is hidden, and then ignores `leftOut`.
    for (const Part& part : _parts) {
        const pugi::xml_node group = root.find_child_by_attribute("g", "id", part.name.c_str());
        if (!part.pictures.empty()) {
            // Other parts follow the choice too, for the far ear that is a <use> of the near one.
            ShowOnly(group, "data-picture", Contains(part.pictures, view.picture) ? view.picture : part.pictures[0]);
        }
        // As a definition, a part that is left out can still be referred to.
        const bool isLeftOut =
            view.part ? view.part != &part : part.hidden || (!part.name.empty() && part.name == view.leftOut);
        if (isLeftOut) root.insert_child_before("defs", group).append_move(group);
    }
}

Image Drawing::Render(const View& view, float scale) const {
    // Whole pixels inside the view box, so that a backdrop which fills it is opaque to its edges.
    const glm::ivec2 low(glm::ceil(_low * scale - kPixelTolerance));
    // At a scale of 1, a box from -10.5 to 20.7 gives the pixels from -10 to 20. The tolerance
    // absorbs rounding errors: an edge at 0.005 becomes 0 and not 1.
    const glm::ivec2 high(glm::floor(_high * scale + kPixelTolerance));
    Image image = Image::Blank(low, glm::max(high - low, 1));

    pugi::xml_document document;
    // The stored tree stays untouched, so that threads can render from it at once.
    document.reset(_document);
    const pugi::xml_node root = document.document_element();
    Select(root, view);
    std::string box;
    // Converts the pixel edges back to drawing units: at a scale of 2, a corner of -20 and a width
    // of 60 become -10 and 30.
    for (const int pixels : {low.x, low.y, image.size.x, image.size.y}) {
        box += (box.empty() ? "" : " ") + std::to_string(pixels / static_cast<double>(scale));
    }
    svg::Attribute(root, "viewBox") = box.c_str();
    svg::Attribute(root, "width") = image.size.x;
    svg::Attribute(root, "height") = image.size.y;
    // The box is written with six decimals, so its proportions may differ slightly from the
    // image's. It is stretched to fit rather than leaving bars.
    svg::Attribute(root, "preserveAspectRatio") = "none";
    Within(_file.string(), [&] { svg::Render(document, image); });
    return image;
}

}  // namespace hayloft
