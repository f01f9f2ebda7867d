/*
 * Wraps pugixml and librsvg for the drawing code: it loads and queries a tree, and renders it into
 * an image. Nodes and attributes are passed as light handles, so changing one changes the document
 * it belongs to. Broken input ends in a BakeError.
 */
#include "bake/drawing/Svg.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <sstream>

#include "bake/util/BakeError.h"
#include "bake/util/Files.h"

namespace hayloft::svg {

pugi::xml_document Load(const std::filesystem::path& file) {
    const std::string text = ReadFile(file);
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) {
        const auto line = 1 + std::count(text.begin(), text.begin() + std::min(result.offset, std::ssize(text)), '\n');
        throw BakeError("line " + std::to_string(line) + ": " + result.description());
    }
    return document;
}

// A missing attribute reads as empty text and gives no words.
std::vector<std::string> Words(pugi::xml_attribute attribute) {
    std::istringstream stream(attribute.value());
    return {std::istream_iterator<std::string>(stream), {}};
}

std::vector<float> Numbers(pugi::xml_node element, const char* attribute, size_t count) {
    std::string text = element.attribute(attribute).value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::vector<float> numbers{std::istream_iterator<float>(stream), {}};
    // Callers index the result unchecked, so the count must be exact. Reading stops at the first
    // thing that is not a number, and then the stream is not at its end: "1 2 ?" fails even where
    // two numbers are wanted.
    if (numbers.size() != count || !stream.eof()) {
        throw BakeError(std::string(attribute) + " needs " + std::to_string(count) + " number(s), not \"" + text + '"');
    }
    return numbers;
}

pugi::xml_attribute Attribute(pugi::xml_node element, const char* name) {
    const pugi::xml_attribute found = element.attribute(name);
    return found ? found : element.append_attribute(name);
}

void ForEachElement(pugi::xml_node top, const std::function<void(pugi::xml_node)>& visit) {
    // Skips text and comments, and also the null node that a failed search returns.
    if (top.type() != pugi::node_element) return;
    visit(top);
    for (const pugi::xml_node child : top.children()) ForEachElement(child, visit);
}

bool IsDrawn(pugi::xml_node element) {
    static const std::set<std::string_view> kDrawn = {"g",    "use",     "path",     "rect", "circle", "ellipse",
                                                      "line", "polygon", "polyline", "text", "image",  "svg"};
    // Text nodes and comments have an empty name, so they do not count as drawn.
    return kDrawn.contains(element.name());
}

void Render(const pugi::xml_document& document, Image& image) {
    std::ostringstream stream;
    document.save(stream, "", pugi::format_raw);
    const std::string text = stream.str();

    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error), g_object_unref);
    // Declared before the context, so that it is destroyed after it. Cairo draws straight into the
    // image's pixels.
    const CairoSurface surface = image.Surface();
    const CairoContext context(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(image.size.x), static_cast<double>(image.size.y)};
    // A null handle is caught first, and `error` then tells why parsing failed.
    if (!handle || !rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
        throw BakeError(error ? error->message : "cannot be rendered");
    }
}

}  // namespace hayloft::svg
