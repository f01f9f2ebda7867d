#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

#include "platform/reflect/DataNode.h"

namespace hayloft {

// How a component's Check says that its template is wrong. The loader adds the file and the object's path.
class ContentCheck {
public:
    void Require(bool holds, std::string_view field, std::string_view problem) const {
        if (!holds) throw DataError(fmt::format("{}: {}", field, problem));
    }
};

}  // namespace hayloft
