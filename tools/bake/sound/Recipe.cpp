/*
 * Parses the recipe file line by line. Split turns a line into a queue of words with abbreviations
 * replaced, and the functions after it consume that queue from the front, so the order of their
 * calls is the grammar of a recipe. Section headings and "let" lines change state that holds for
 * the lines below them. The parsing functions throw messages without a position, and ReadRecipes
 * runs them inside Within, which is given the file and line number.
 */
#include "bake/sound/Recipe.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <iomanip>
#include <map>
#include <set>
#include <sstream>

#include "bake/util/BakeError.h"

namespace hayloft {
namespace {

using Words = std::deque<std::string>;
using Abbreviations = std::map<std::string, Words>;

// The text in `wanted` serves only the error message; the word itself is not checked against it.
std::string Take(Words& words, const std::string& wanted) {
    if (words.empty()) throw BakeError("expected " + wanted);
    std::string word = std::move(words.front());
    words.pop_front();
    return word;
}

// Leaves the queue untouched when the next word differs, so that the caller can try something
// else.
bool TakeIf(Words& words, const std::string& word) {
    if (words.empty() || words.front() != word) return false;
    words.pop_front();
    return true;
}

// The whole word must be used up, so "12x" fails, as does "1.5" for an int. No leading plus sign
// is accepted.
template <class Number>
Number ToNumber(const std::string& word) {
    Number number{};
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, number);
    if (result.ec != std::errc() || result.ptr != end) throw BakeError("\"" + word + "\" is not a number");
    return number;
}

double ToSeconds(const std::string& word) {
    constexpr double kLongest = 600.0;
    const auto seconds = ToNumber<double>(word);
    // Phrased as a negation so that "nan", which from_chars can read, fails too.
    if (!(seconds >= 0.0 && seconds <= kLongest)) throw BakeError("\"" + word + "\" is not a usable time");
    return seconds;
}

// Splits a line into words, and spells out "$name" and "$name/rest/of/a/path".
Words Split(const std::string& line, const Abbreviations& abbreviations) {
    Words words;
    std::istringstream stream(line);
    // A quoted word may contain spaces. A word that starts with # ends the line.
    for (std::string word; stream >> std::quoted(word) && !word.starts_with('#');) {
        if (!word.starts_with('$')) {
            words.push_back(word);
            continue;
        }
        // Without a slash this is the word's length, so the name is all that follows the $ and
        // nothing is appended below. If drums stands for audio/drums, "$drums/kick.wav" splits at
        // 6 and becomes "audio/drums/kick.wav".
        const size_t slash = std::min(word.find('/'), word.size());
        const auto found = abbreviations.find(word.substr(1, slash - 1));
        if (found == abbreviations.end()) throw BakeError("unknown abbreviation " + word.substr(0, slash));
        words.insert(words.end(), found->second.begin(), found->second.end());
        // The rest of the path joins the last word of the expansion. There is one, because a "let"
        // without words is refused.
        words.back() += word.substr(slash);
    }
    return words;
}

// Checked here because FluidSynth would silently play on without a missing font.
std::filesystem::path TakeFile(Words& words, const std::filesystem::path& folder) {
    // Relative paths start at the recipe file's folder; an absolute path replaces it.
    std::filesystem::path file = std::filesystem::absolute(folder / Take(words, "a file"));
    if (!std::filesystem::is_regular_file(file)) throw BakeError("there is no file " + file.string());
    return file;
}

// Reads up to the next "+" or the end of the line. In "@0,0.5 -6dB file tap.wav reverb", the layer
// starts at 0 and 0.5 s, at -6 decibels, and has one effect word. The times and the decibels are
// optional but must come in this order.
SoundLayer TakeLayer(Words& words, const std::filesystem::path& folder) {
    SoundLayer layer;
    std::string word = Take(words, "a source");
    if (word.starts_with('@')) {
        // Drops the default start at 0, which would otherwise be mixed in as well.
        layer.starts.clear();
        std::istringstream times(word.substr(1));
        for (std::string time; std::getline(times, time, ',');) layer.starts.push_back(ToSeconds(time));
        word = Take(words, "a source");
    }
    if (word.ends_with("dB")) {
        layer.decibels = ToNumber<double>(word.substr(0, word.size() - 2));
        word = Take(words, "a source");
    }

    if (word == "file") {
        layer.source = SoundLayer::Source::kFile;
        layer.file = TakeFile(words, folder);
    } else if (word == "notes") {
        layer.source = SoundLayer::Source::kNotes;
        layer.font = TakeFile(words, folder);
        layer.bank = ToNumber<int>(Take(words, "a bank"));
        layer.program = ToNumber<int>(Take(words, "a program"));
        layer.notes = Take(words, "notes");
    } else if (word == "score") {
        layer.source = SoundLayer::Source::kScore;
        layer.font = TakeFile(words, folder);
        layer.file = TakeFile(words, folder);
    } else if (word != "synth") {
        // A "synth" needs no branch: it is the default source, and the words after it are
        // collected as effects.
        throw BakeError("unknown source \"" + word + "\"");
    }

    while (!words.empty() && words.front() != "+") layer.effects.push_back(Take(words, "an effect"));
    return layer;
}

Recipe ToRecipe(Words words, const std::filesystem::path& folder) {
    Recipe recipe;
    // Must happen before the words are taken. The line breaks keep one quoted word "a b" distinct
    // from the two words a and b, which matters because this text goes into the clip's
    // fingerprint.
    for (const std::string& word : words) recipe.text += word + '\n';
    recipe.name = Take(words, "a name");
    recipe.isLoop = TakeIf(words, "loop");
    recipe.seconds = ToSeconds(Take(words, "a length"));
    if (!TakeIf(words, "=")) throw BakeError("expected \"=\" after the length");
    // A recipe has at least one layer. As TakeLayer stops only at "+" or at the end, no words are
    // left over.
    do {
        recipe.layers.push_back(TakeLayer(words, folder));
    } while (TakeIf(words, "+"));
    return recipe;
}

}  // namespace

std::vector<Recipe> ReadRecipes(std::istream& text, const std::filesystem::path& file) {
    std::vector<Recipe> recipes;
    std::set<std::string> names;
    Abbreviations abbreviations;
    bool isMusic = false;
    int number = 0;
    for (std::string line; std::getline(text, line);) {
        // Counts blank and comment lines too, so the number matches the file.
        const std::string place = file.string() + ":" + std::to_string(++number);
        Within(place, [&] {
            Words words = Split(line, abbreviations);
            // Leaves only the lambda; reading goes on with the next line.
            if (words.empty()) return;
            if (words.front() == "[Effects]" || words.front() == "[Music]") {
                isMusic = words.front() == "[Music]";
            } else if (TakeIf(words, "let")) {
                const std::string name = Take(words, "a name");
                if (words.empty()) throw BakeError("expected what " + name + " stands for");
                // The words are already expanded, so a later change to an abbreviation used in
                // them has no effect here.
                abbreviations[name] = words;
            } else {
                Recipe& recipe = recipes.emplace_back(ToRecipe(words, file.parent_path()));
                recipe.place = place;
                recipe.isMusic = isMusic;
                // Names must be unique across both sections, although their clips go to different
                // folders.
                if (!names.insert(recipe.name).second) throw BakeError("a second recipe for " + recipe.name);
            }
        });
    }
    return recipes;
}

}  // namespace hayloft
