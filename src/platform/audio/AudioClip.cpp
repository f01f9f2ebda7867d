#include "platform/audio/AudioClip.h"

#include "platform/audio/AudioDecoder.h"
#include "platform/content/Resources.h"

namespace hayloft {

Asset<AudioClip> AudioClip::Load(Bundle& bundle, const std::string& path) {
    for (const char* ending : {".wav", ".ogg"}) {
        if (auto bytes = bundle.Read(path + ending)) return std::make_shared<AudioClip>(path, std::move(*bytes));
    }
    // A screen's template may name the sounds that all screens share.
    if (&bundle != &Resources::Common()) return Resources::Common().Load<AudioClip>(path);
    throw DataError("there is no sound " + path);
}

AudioClip::AudioClip(std::string path, std::string bytes)
    : _path(std::move(path)), _bytes(std::move(bytes)), _length(AudioDecoder(_bytes).Length()) {
    if (_length <= 0) throw DataError("the sound " + _path + " is damaged");
}

}  // namespace hayloft
