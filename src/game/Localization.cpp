/*
 * Looks up texts by key in tables read from resource files, one table for each name in
 * `filesName`. Two lists are kept: the current language, replaced on every change, and the English
 * base, loaded once as a fallback. Each line of a file loses its comment, then gives up a quoted
 * key and a quoted value.
 */
#include "game/Localization.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/system/Application.h"

namespace hayloft {
namespace {

constexpr std::string_view kBaseLanguage = "en";
constexpr std::string_view kLanguages[] = {"af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl",
                                           "en", "et", "fo", "fi", "fr", "de", "el", "he", "hu", "is",
                                           "id", "it", "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro",
                                           "ru", "hr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};
// Norwegian and Serbo-Croatian go by several codes.
constexpr std::pair<std::string_view, std::string_view> kOtherCodes[] = {
    {"nb", "no"}, {"nn", "no"}, {"sr", "hr"}, {"bs", "hr"}};

// What stands between the first two double quotes; empty without them.
std::string_view FirstQuoted(std::string_view text) {
    // `"a" = "b"` splits into five pieces, of which the second is a. A single quote gives only two
    // pieces, hence an empty result.
    const std::vector<std::string_view> pieces = Split(text, '"');
    return pieces.size() > 2 ? pieces[1] : "";
}

}  // namespace

std::string Localization::getLocalizedString(std::string_view key, bool useBaseLang) {
    // The first lookup loads the system's language if none was set.
    if (list_currentLangDictionary->empty()) setLanguageCode("");
    const Dictionary* table = GetDictionaryByKey(key, *list_currentLangDictionary);
    if (!table && useBaseLang) table = GetDictionaryByKey(key, *list_baseLangDictionary);
    // GetDictionaryByKey returns only a table that contains the key, so find() cannot miss here.
    return table ? table->find(key)->second : "[NULL]";
}

void Localization::setLanguageCode(std::string_view lang) {
    if (list_baseLangDictionary->empty()) *list_baseLangDictionary = LoadTables(kBaseLanguage);
    *list_currentLangDictionary = lang.empty() ? LoadTables(GetSystemLanguages()) : LoadTables(lang);
}

// "de" is returned as it is, "nb" becomes "no", and a code in neither list falls back to English.
std::string Localization::GetSystemLanguages() {
    const std::string& language = Application::Language();
    if (language.empty() || std::ranges::count(kLanguages, language) > 0) return language;
    for (const auto& [other, code] : kOtherCodes) {
        if (language == other) return std::string(code);
    }
    return std::string(kBaseLanguage);
}

void Localization::FillDictionary(std::string_view path, Dictionary& dict) {
    std::string text;
    try {
        text = Resources::LoadText(path).value_or("");
    } catch (const DataError& unreadable) {
        Log::Error("{}", unreadable.what());
    }
    for (const std::string_view wholeLine : Split(text, '\n')) {
        const std::string_view line = RemoveComment(wholeLine);
        const std::string_view key = GetKey(line);
        const bool isReadable = std::ranges::count(DecodeUtf8(line), kBrokenLetter) == 0;
        // emplace keeps the first entry, so a repeated key does not overwrite the earlier text.
        if (!key.empty() && isReadable) dict.emplace(key, EditSpecCharacter(GetValue(line)));
    }
}

std::string_view Localization::GetKey(std::string_view line) {
    return FirstQuoted(line);
}

std::string_view Localization::GetValue(std::string_view line) {
    // The first equals sign on the line counts, so keys must not contain one.
    const std::size_t equals = line.find('=');
    return equals == std::string_view::npos ? "" : FirstQuoted(line.substr(equals));
}

std::string_view Localization::RemoveComment(std::string_view line) {
    // Cuts inside quotes too, so no text may hold a double slash. Without one, find() gives npos
    // and the whole line stays.
    return line.substr(0, line.find("//"));
}

std::string Localization::EditSpecCharacter(std::string_view line) {
    std::string edited;
    for (const char letter : line) {
        // A backslash already copied is overwritten once n or t follows, so the two characters
        // become one. Before other letters it stays.
        if (edited.ends_with('\\') && (letter == 'n' || letter == 't')) {
            edited.back() = letter == 'n' ? '\n' : '\t';
        } else {
            edited += letter;
        }
    }
    return edited;
}

const Localization::Dictionary* Localization::GetDictionaryByKey(std::string_view key, const Dictionaries& list) {
    // Tables are searched in the order of `filesName`, and the first that has the key wins.
    const auto found = std::ranges::find_if(list, [&](const Dictionary& table) { return table.contains(key); });
    return found == list.end() ? nullptr : &*found;
}

Localization::Dictionaries Localization::LoadTables(std::string_view lang) {
    Dictionaries tables;
    for (const std::string_view name : filesName) {
        // For "en" and a name "Menu" the path ends in en/Menu-en. A file without text still adds
        // an empty table.
        FillDictionary(fmt::format("{0}/{1}/{2}-{1}", folderName, lang, name), tables.emplace_back());
    }
    return tables;
}

}  // namespace hayloft
