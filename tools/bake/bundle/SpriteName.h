#pragma once

#include <string>
#include <string_view>

namespace hayloft {

// A name of the form drawing#part.picture@skin~style, taken apart. All but the drawing may be empty.
struct SpriteName {
    std::string drawing;
    std::string part;
    std::string picture;
    std::string skin;
    std::string style;

    static SpriteName Parse(std::string_view text);
};

}  // namespace hayloft
