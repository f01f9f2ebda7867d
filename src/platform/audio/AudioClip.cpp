#include "platform/audio/AudioClip.h"

#include "platform/audio/AudioDecoder.h"
#include "platform/reflect/DataNode.h"

namespace hayloft {

Asset<AudioClip> AudioClip::Load(Bundle& bundle, const std::string& path) {
    for (const char* ending : {".wav", ".ogg"}) {
        if (auto bytes = bundle.Read(path + ending)) return std::make_shared<AudioClip>(path, std::move(*bytes));
    }
    throw DataError("there is no sound " + path);
}

AudioClip::AudioClip(std::string path, std::string bytes)
    : _path(std::move(path)), _bytes(std::move(bytes)), _length(AudioDecoder(_bytes).Length()) {
    if (_length <= 0) throw DataError("the sound " + _path + " is damaged");
}

}  // namespace hayloft
