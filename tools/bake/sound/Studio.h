#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/sound/Recipe.h"
#include "bake/sound/Wave.h"

namespace hayloft {

// Runs the sound tools for one clip, in a temporary folder that it removes again.
class Studio {
public:
    explicit Studio(size_t channels);
    ~Studio();
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;

    // The layer's source with its effects applied.
    Wave Record(const SoundLayer& layer) const;
    // The bytes of a sound file, in the format that goes with `extension`.
    // An effect is stored at the lowest rate that loses nothing that can be heard.
    std::string Encode(const Wave& wave, const std::string& extension) const;

private:
    using Command = std::vector<std::string>;

    std::filesystem::path WriteScore(const SoundLayer& layer) const;
    std::filesystem::path Perform(const std::filesystem::path& score, const std::filesystem::path& font) const;
    Command RawFile() const;
    // Of the samples in the raw file.
    int FittingRate() const;
    // Returns what SoX says.
    std::string Sox(const std::vector<Command>& parts) const;
    std::string Run(const Command& command) const;

    size_t _channels;
    std::filesystem::path _folder;
};

}  // namespace hayloft
