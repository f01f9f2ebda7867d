#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/content/Bundle.h"
#include "platform/reflect/DataNode.h"

namespace hayloft {

// A sound file that is there but cannot be played, and why.
class DamagedSound : public DataError {
public:
    DamagedSound(const std::string& path, std::string reason);

    // Without the path.
    const std::string& Reason() const { return _reason; }

private:
    std::string _reason;
};

// A sound file in memory. Plain samples are read out when it loads, so that playing it decodes nothing; a compressed
// tune stays encoded, so that it is small, and is decoded a little ahead while it plays.
class AudioClip {
public:
    // The path is written without its ending, which is .wav or .ogg.
    static Asset<AudioClip> Load(Bundle& bundle, const std::string& path);
    // Has a worker load every clip in the bundle's folders, which the bundle then keeps.
    static void LoadFoldersAside(Bundle& bundle, const std::vector<std::string>& folders);

    // Throws a DamagedSound when the bytes are not a mono or stereo sound file that the game could play: one that is
    // cut short or empty, or claims a rate or a length that no clip of the game has.
    AudioClip(std::string path, std::string bytes);

    const std::string& Path() const { return _path; }
    bool IsStreamed() const { return !_bytes.empty(); }
    // The encoded file of a streamed clip.
    const std::string& Bytes() const { return _bytes; }
    // The frames of a clip that is not streamed, each of `Channels()` samples.
    const std::vector<std::int16_t>& Samples() const { return _samples; }
    int Channels() const { return _channels; }
    int Rate() const { return _rate; }
    // In seconds.
    double Length() const { return _length; }

private:
    std::string _path;
    std::string _bytes;
    std::vector<std::int16_t> _samples;
    int _channels = 0;
    int _rate = 0;
    double _length = 0;
};

}  // namespace hayloft
