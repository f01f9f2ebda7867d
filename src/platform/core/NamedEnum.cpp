/*
 * Parses an enumeration's source text into names and values, then looks them up by linear search.
 */
#include "platform/core/NamedEnum.h"

#include <algorithm>

#include "platform/core/Text.h"

namespace hayloft {

EnumTable::EnumTable(std::string_view listing) {
    int value = 0;
    for (const std::string_view member : Split(listing, ',')) {
        const std::vector<std::string_view> sides = Split(member, '=');
        std::string_view name = Trim(sides[0]);
        if (name.empty()) continue;
        if (name.ends_with('_')) name.remove_suffix(1);
        // Without a "=" the count runs on from the member before: "a, b = 10, c" gives 0, 10 and
        // 11. Only leading decimal digits are read.
        if (sides.size() > 1) value = std::stoi(std::string(sides[1]));
        _members.push_back({std::string(name), value++});
    }
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(_members, name, &Member::name);
    return found == _members.end() ? std::nullopt : std::optional(found->value);
}

std::string_view EnumTable::NameOf(int value) const {
    // Where members share a value, the first one listed gives the name.
    const auto found = std::ranges::find(_members, value, &Member::value);
    return found == _members.end() ? std::string_view() : found->name;
}

}  // namespace hayloft
