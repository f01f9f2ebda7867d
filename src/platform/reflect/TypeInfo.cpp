/*
 * Keeps the fields and handlers described for one type and applies them to instances, which it
 * sees only as untyped pointers. Read fills an owner from a record and Copy carries the fields
 * over to another owner; both leave the typed work to each FieldInfo. The owner must therefore be
 * of the type that the fields were described for.
 */
#include "platform/reflect/TypeInfo.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>

#include "platform/reflect/DataNode.h"
#include "platform/scene/Component.h"

namespace hayloft {

std::string TypeInfo::NameOf(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string_view name = readable ? readable.get() : type.name();
    // "hayloft::Rigidbody2D" becomes "Rigidbody2D". Without a colon rfind gives npos, which wraps
    // to 0 when 1 is added, so the whole name stays.
    return std::string(name.substr(name.rfind(':') + 1));
}

std::unique_ptr<Component> TypeInfo::Create() const {
    if (!_factory.create) throw DataError(fmt::format("{} is only a base for other components", _name));
    return _factory.create();
}

bool TypeInfo::Covers(const TypeInfo& other) const {
    // Makes a throwaway instance of the other type to test it. A type that cannot be created is
    // covered only by itself.
    return this == &other || (other._factory.create && _factory.holds(*other.Create()));
}

void TypeInfo::Read(void* owner, const DataNode& record, const ReadContext& context) const {
    for (const auto& [name, value] : record.Members()) {
        const auto field = std::ranges::find(_fields, name, &FieldInfo::Name);
        if (field == _fields.end()) throw DataError(fmt::format("{}: unknown field", name));
        try {
            (*field)->Read(owner, value, context);
        } catch (const DataError& error) {
            // Each level puts its field's name in front, so an error in a nested record shows the
            // whole way to it.
            throw DataError(fmt::format("{}: {}", name, error.what()));
        }
    }
    for (const auto& field : _fields) {
        // A field given as null counts as present and stays unlinked. This comes before the check
        // for required fields, so a link found here satisfies it.
        if (field->_defaultsToOwn && context.object && !record.Has(field->Name())) {
            field->LinkToOwn(owner, *context.object);
        }
        if (field->_isRequired && field->IsEmpty(owner)) throw DataError(fmt::format("{}: is required", field->Name()));
    }
}

void TypeInfo::Copy(const void* from, void* to, const ObjectCopier& copier) const {
    for (const auto& field : _fields) field->Copy(from, to, copier);
}

const HandlerMethod* TypeInfo::FindHandler(std::string_view name) const {
    for (const auto& [listed, method] : _handlers) {
        if (listed == name) return &method;
    }
    return nullptr;
}

FieldInfo& TypeInfo::AddField(std::unique_ptr<FieldInfo> field) {
    // A subclass may list a base's field again, to require it.
    std::erase_if(_fields, [&](const auto& listed) { return listed->Name() == field->Name(); });
    // The reference stays valid as the list grows, because the list holds pointers, but not once
    // the same name is added again.
    return *_fields.emplace_back(std::move(field));
}

void TypeInfo::AddHandler(std::string_view name, HandlerMethod method) {
    // The last method added under a name wins, so a subclass can replace its base's handler.
    std::erase_if(_handlers, [&](const auto& listed) { return listed.first == name; });
    _handlers.emplace_back(name, method);
}

}  // namespace hayloft
