#pragma once

#include <typeinfo>
#include <vector>

#include "platform/core/Ref.h"

namespace hayloft {

// The last of the plugins whose class is exactly T, or none.
template <class T, class Plugin>
T* LastExactPlugin(const std::vector<Ref<Plugin>>& plugins) {
    T* last = nullptr;
    for (Plugin* plugin : plugins) {
        if (plugin && typeid(*plugin) == typeid(T)) last = static_cast<T*>(plugin);
    }
    return last;
}

}  // namespace hayloft
