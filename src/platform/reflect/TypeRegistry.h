/*
 * Maps class names to the type descriptions that TypeOf returns, and finds them by a string_view
 * without building a string.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/reflect/Type.h"
#include "platform/scene/Service.h"

namespace hayloft {

// The component classes that templates can name.
class TypeRegistry : public Service {
public:
    template <class... Components>
    void Add() {
        (Add(TypeOf<Components>()), ...);
    }

    const TypeInfo* Find(std::string_view name) const {
        const auto found = _types.find(name);
        return found == _types.end() ? nullptr : found->second;
    }

    const std::map<std::string, const TypeInfo*, std::less<>>& All() const { return _types; }

private:
    // Only a pointer is kept, so the description must outlive the registry. A later class of the
    // same name replaces the earlier one.
    void Add(const TypeInfo& type) { _types[type.Name()] = &type; }

    std::map<std::string, const TypeInfo*, std::less<>> _types;
};

}  // namespace hayloft
