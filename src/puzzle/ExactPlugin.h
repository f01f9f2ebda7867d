#pragma once

#include <ranges>
#include <typeinfo>
#include <vector>

#include "platform/core/Ref.h"

namespace hayloft {

// The last of the plugins whose class is exactly T, or none.
template <class T, class Plugin>
T* LastExactPlugin(const std::vector<Ref<Plugin>>& plugins) {
    for (Plugin* plugin : plugins | std::views::reverse) {
        if (plugin && typeid(*plugin) == typeid(T)) return static_cast<T*>(plugin);
    }
    return nullptr;
}

}  // namespace hayloft
