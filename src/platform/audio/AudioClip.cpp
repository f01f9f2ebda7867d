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

void AudioClip::LoadFoldersAside(Bundle& bundle, const std::vector<std::string>& folders) {
    std::vector<std::string> files;
    for (const std::string& folder : folders) {
        for (const std::string& file : bundle.List(folder)) files.push_back(folder + "/" + file);
    }
    auto loading = [&bundle, files = std::move(files)] {
        std::vector<Bundle::Made> clips;
        for (const std::string& file : files) {
            const std::string path = file.substr(0, file.rfind('.'));
            try {
                if (std::optional<std::string> bytes = bundle.Read(file)) {
                    clips.push_back(
                        {typeid(AudioClip), path, std::make_shared<const AudioClip>(path, std::move(*bytes))});
                }
            } catch (const DataError&) {
                // Said when the clip is asked for.
            }
        }
        return clips;
    };
    bundle.KeepWhenMade(typeid(AudioClip), std::async(std::launch::async, std::move(loading)));
}

AudioClip::AudioClip(std::string path, std::string bytes) : _path(std::move(path)) {
    bool isPlain = false;
    {
        AudioDecoder decoder(bytes);
        _channels = decoder.Channels();
        _rate = decoder.Rate();
        _length = decoder.Length();
        if (_length <= 0) throw DataError("the sound " + _path + " is damaged");
        isPlain = decoder.HoldsPlainSamples();
        if (isPlain) _samples = decoder.ReadAll();
    }
    if (!isPlain) _bytes = std::move(bytes);
}

}  // namespace hayloft
