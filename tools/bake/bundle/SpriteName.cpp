#include "bake/bundle/SpriteName.h"

#include <algorithm>

namespace hayloft {
namespace {

// Takes the mark and the word after it out of the text, and returns the word.
std::string Take(std::string& text, char mark) {
    const size_t start = text.find(mark);
    if (start == std::string::npos) return {};
    const size_t length = std::min(text.find_first_of("#@~", start + 1), text.size()) - start;
    std::string word = text.substr(start + 1, length - 1);
    text.erase(start, length);
    return word;
}

}  // namespace

SpriteName SpriteName::Parse(std::string_view text) {
    SpriteName name{.drawing = std::string(text)};
    name.style = Take(name.drawing, '~');
    name.skin = Take(name.drawing, '@');
    name.part = Take(name.drawing, '#');
    name.picture = Take(name.part, '.');
    return name;
}

}  // namespace hayloft
