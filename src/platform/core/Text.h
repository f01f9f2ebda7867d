#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hayloft {

// Always gives at least one piece; the pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string_view Trim(std::string_view text);

// Changes ASCII letters only.
std::string ToLower(std::string_view text);

// What DecodeUtf8 gives for bytes that make no letter.
constexpr char32_t kBrokenLetter = 0xFFFD;

std::u32string DecodeUtf8(std::string_view text);

// Percent-encodes everything but letters, digits, "-._~" and what `alsoPlain` holds.
std::string EscapeUrl(std::string_view text, std::string_view alsoPlain = {});

}  // namespace hayloft
