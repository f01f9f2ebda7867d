/*
 * Merges a template's component entries into the plans inherited from its bases. For each entry it
 * finds the inherited plan that is meant, or adds one, and then removes it or lays the entry's
 * fields over it.
 */
#include "platform/content/ComponentOverrides.h"

#include <fmt/core.h>

#include "platform/core/Text.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/World.h"

namespace hayloft {
namespace {

void OverrideFields(nlohmann::ordered_json& fields, const DataNode& overrides) {
    for (const auto& [key, value] : overrides.Members()) {
        // Counts as 1 when the key ends in '+', which cuts that sign off: "tags+" with ["b"] turns
        // an inherited "tags" of ["a"] into ["a", "b"]. A field that is missing comes up as null
        // and starts as an empty list.
        const bool appends = key.ends_with('+');
        nlohmann::ordered_json& field = fields[std::string(key.substr(0, key.size() - appends))];
        if (appends) {
            if (!field.is_null() && !field.is_array()) throw DataError(fmt::format("{}: is not a list", key));
            if (field.is_null()) field = nlohmann::ordered_json::array();
            for (const DataNode& item : value.Items()) field.push_back(item.Json());
        } else if (value.IsRecord() && field.is_object()) {
            OverrideFields(field, value);
        } else {
            field = value.Json();
        }
    }
}

std::string KeyOf(const ComponentPlan& component) {
    return component.label.empty() ? component.type->Name() : component.type->Name() + "#" + component.label;
}

}  // namespace

void OverrideComponents(std::vector<ComponentPlan>& components, const DataNode& overrides) {
    for (const auto& [key, fields] : overrides.Members()) {
        const std::vector<std::string_view> sides = Split(key, '#');
        const TypeInfo* type = World::Get<TypeRegistry>().Find(sides[0]);
        if (!type) throw DataError(fmt::format("unknown component \"{}\"", sides[0]));
        const std::string label(sides.size() > 1 ? sides[1] : "");

        const auto isRelated = [&](const ComponentPlan& inherited) {
            // Lets an entry reach an inherited component under a wider or narrower type with the
            // same label. One that the overrides name by its own key is left to that entry.
            return inherited.label == label && !overrides.Has(KeyOf(inherited)) &&
                   (inherited.type->Covers(*type) || type->Covers(*inherited.type));
        };
        auto component = std::ranges::find(components, key, KeyOf);
        if (component == components.end()) component = std::ranges::find_if(components, isRelated);
        // The new plan goes to the end, so inherited components keep their order.
        if (component == components.end()) component = components.insert(component, {type, label});

        // Null removes the component. If none was inherited, this takes away the plan just added,
        // so nothing changes.
        if (fields.IsNull()) {
            components.erase(component);
            continue;
        }
        // The plan takes on the narrower type and keeps its inherited fields; when the entry names
        // the wider one, the type stays.
        if (component->type->Covers(*type)) component->type = type;
        OverrideFields(component->fields, fields);
    }
}

}  // namespace hayloft
