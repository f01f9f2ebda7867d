#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/PerRun.h"

namespace hayloft {

// The texts of the interface by key, in the device's language with English behind it. A table is the resource
// Localization/xx/NAME-xx, whose lines read:    "key" = "value"  // comment
class Localization {
public:
    using Dictionary = std::map<std::string, std::string, std::less<>>;
    using Dictionaries = std::vector<Dictionary>;

    // "[NULL]" for a key that no table has.
    static std::string getLocalizedString(std::string_view key, bool useBaseLang);
    // The empty code is the device's language.
    static void setLanguageCode(std::string_view lang);
    // The device's language as two letters: English for one that we have no code for, empty when it names none.
    static std::string GetSystemLanguages();

    // Adds the lines that can be read. Of a repeated key the first counts.
    static void FillDictionary(std::string_view path, Dictionary& dict);
    static std::string_view GetKey(std::string_view line);
    static std::string_view GetValue(std::string_view line);
    static std::string_view RemoveComment(std::string_view line);
    static std::string EditSpecCharacter(std::string_view line);
    // The first table that holds the key, or none.
    static const Dictionary* GetDictionaryByKey(std::string_view key, const Dictionaries& list);

private:
    static Dictionaries LoadTables(std::string_view lang);

    static constexpr std::string_view filesName[] = {"popups"};
    static constexpr std::string_view folderName = "Localization";
    // Empty until they are loaded.
    static inline PerRun<Dictionaries> list_currentLangDictionary;
    static inline PerRun<Dictionaries> list_baseLangDictionary;
};

}  // namespace hayloft
