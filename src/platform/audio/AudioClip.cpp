#include "platform/audio/AudioClip.h"

#include <fmt/format.h>

#include "platform/audio/AudioDecoder.h"
#include "platform/content/Resources.h"

namespace hayloft {
namespace {

// What sound cards play. A header that claims 1 Hz would keep a short sound going for hours.
constexpr int kLowestRate = 8000;
constexpr int kHighestRate = 192000;
// The longest clip is a tune of under a minute. Five leave room for a longer one, and end a damaged one soon.
constexpr double kLongestSeconds = 300;

// Why the decoder's file cannot be played, or nothing.
std::string Damage(const AudioDecoder& decoder) {
    if (!decoder.Failure().empty()) return decoder.Failure();
    if (decoder.Rate() < kLowestRate || decoder.Rate() > kHighestRate) {
        return fmt::format("it claims a rate of {} Hz, outside {} to {} Hz", decoder.Rate(), kLowestRate, kHighestRate);
    }
    if (decoder.Length() <= 0) return "it holds no sound";
    if (decoder.Length() > kLongestSeconds) {
        return fmt::format("it claims to last {:.0f} s, where a sound lasts {:.0f} s at most", decoder.Length(),
                           kLongestSeconds);
    }
    // A frame's worth of rounding.
    const std::optional<double> claimed = decoder.ClaimedLength();
    if (claimed && *claimed > decoder.Length() + 1.0 / decoder.Rate()) {
        return fmt::format("it is cut short: it holds {:.3f} s of the {:.3f} s that it claims", decoder.Length(),
                           *claimed);
    }
    return {};
}

}  // namespace

DamagedSound::DamagedSound(const std::string& path, std::string reason)
    : DataError(fmt::format("the sound {} is damaged: {}", path, reason)), _reason(std::move(reason)) {}

Asset<AudioClip> AudioClip::Load(Bundle& bundle, const std::string& path) {
    for (const char* ending : {".wav", ".ogg"}) {
        std::optional<std::string> bytes;
        try {
            bytes = bundle.Read(path + ending);
        } catch (const DataError& unreadable) {
            throw DamagedSound(path, unreadable.what());
        }
        if (bytes) return std::make_shared<AudioClip>(path, std::move(*bytes));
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
        if (std::string damage = Damage(decoder); !damage.empty()) throw DamagedSound(_path, std::move(damage));
        _channels = decoder.Channels();
        _rate = decoder.Rate();
        _length = decoder.Length();
        isPlain = decoder.HoldsPlainSamples();
        if (isPlain) _samples = decoder.ReadAll();
    }
    if (!isPlain) _bytes = std::move(bytes);
}

}  // namespace hayloft
