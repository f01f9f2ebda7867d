#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

#include "bake/util/BakeError.h"
#include "bake/util/Files.h"

namespace hayloft {

// Reads a JSON file that may have comments.
template <class Document = nlohmann::json>
Document ReadJson(const std::filesystem::path& file) {
    const std::string text = ReadFile(file);
    return Within(file.string(), [&] { return Document::parse(text, nullptr, true, true); });
}

}  // namespace hayloft
