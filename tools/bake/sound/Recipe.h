#pragma once

#include <filesystem>
#include <istream>
#include <string>
#include <vector>

namespace hayloft {

// One ingredient of a clip: a source, shaped by SoX effects and mixed in at one or more moments.
struct SoundLayer {
    enum class Source { kFile, kSynth, kNotes, kScore };

    Source source = Source::kSynth;
    std::filesystem::path file;  // The recording or the score.
    std::filesystem::path font;  // The sound font that plays the notes or the score.
    int bank = 0;
    int program = 0;
    std::string notes;
    std::vector<std::string> effects;
    std::vector<double> starts{0.0};
    double decibels = 0.0;
};

// How one clip is made: a line of the recipe file.
struct Recipe {
    std::string name;
    std::string place;  // File and line, for error messages.
    std::string text;   // The line with its abbreviations spelled out.
    bool isMusic = false;
    bool isLoop = false;
    double seconds = 0.0;  // A loop's period, or the longest that any other clip may last.
    std::vector<SoundLayer> layers;
};

// Reads the recipes of `file` from `text`. Throws an error that names the line at fault.
std::vector<Recipe> ReadRecipes(std::istream& text, const std::filesystem::path& file);

}  // namespace hayloft
