#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares an enumeration whose members can be written by name in a template:
//     NAMED_ENUM(DOOR_STATE, shut = 0, ajar = 10, open);
// Values are plain decimal numbers. Inside a class, use NAMED_MEMBER_ENUM.
#define NAMED_ENUM(Name, ...)                      \
    enum class Name;                               \
    constexpr std::string_view EnumListing(Name) { \
        return #__VA_ARGS__;                       \
    }                                              \
    enum class Name { __VA_ARGS__ }

#define NAMED_MEMBER_ENUM(Name, ...)                      \
    enum class Name;                                      \
    friend constexpr std::string_view EnumListing(Name) { \
        return #__VA_ARGS__;                              \
    }                                                     \
    enum class Name { __VA_ARGS__ }

namespace hayloft {

// The names and values of one enumeration. A name is written without the underscore that a C++ keyword needs.
class EnumTable {
public:
    struct Member {
        std::string name;
        int value;
    };

    explicit EnumTable(std::string_view listing);

    template <class Enum>
    static const EnumTable& Of() {
        static const EnumTable table(EnumListing(Enum{}));
        return table;
    }

    const std::vector<Member>& Members() const { return _members; }
    std::optional<int> ValueOf(std::string_view name) const;
    // Empty for a value that no member has.
    std::string_view NameOf(int value) const;

private:
    std::vector<Member> _members;
};

template <class Enum>
std::string_view EnumName(Enum value) {
    return EnumTable::Of<Enum>().NameOf(static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const std::optional<int> value = EnumTable::Of<Enum>().ValueOf(name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

template <class Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (const auto& member : EnumTable::Of<Enum>().Members()) values.push_back(static_cast<Enum>(member.value));
    return values;
}

}  // namespace hayloft
