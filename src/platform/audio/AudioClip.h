#pragma once

#include <string>

#include "platform/content/Bundle.h"

namespace hayloft {

// A sound file in memory. It stays encoded, so that a tune is small and loads at once.
class AudioClip {
public:
    // The path is written without its ending, which is .wav or .ogg.
    static Asset<AudioClip> Load(Bundle& bundle, const std::string& path);

    // Throws a DataError when the bytes are not a mono or stereo sound file.
    AudioClip(std::string path, std::string bytes);

    const std::string& Path() const { return _path; }
    const std::string& Bytes() const { return _bytes; }
    // In seconds.
    double Length() const { return _length; }

private:
    std::string _path;
    std::string _bytes;
    double _length;
};

}  // namespace hayloft
