#pragma once

#include <filesystem>
#include <functional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "bake/drawing/Image.h"

// Reading, editing and rendering SVG documents, whatever they show.
namespace hayloft::svg {

// A syntax error is reported with its line.
pugi::xml_document Load(const std::filesystem::path& file);

std::vector<std::string> Words(pugi::xml_attribute attribute);
// Fails unless the attribute holds exactly `count` numbers.
std::vector<float> Numbers(pugi::xml_node element, const char* attribute, size_t count);

// The attribute, which is added if the element lacks it.
pugi::xml_attribute Attribute(pugi::xml_node element, const char* name);

// Visits `top` and every element inside it.
void ForEachElement(pugi::xml_node top, const std::function<void(pugi::xml_node)>& visit);

// Whether an element puts something on the page, unlike a style or a definition.
bool IsDrawn(pugi::xml_node element);

// Paints the document's view box over the whole image.
void Render(const pugi::xml_document& document, Image& image);

}  // namespace hayloft::svg
