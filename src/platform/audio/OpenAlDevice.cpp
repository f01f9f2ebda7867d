#include <cmath>
#include <stdexcept>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/OpenAlMix.h"
#include "platform/audio/SdlSpeakers.h"
#include "platform/core/Log.h"

namespace hayloft {
namespace {

// Mixes only when it is asked to, and hears the same in every run, as its voices wait for the decoding.
class OpenAlLoopback final : public LoopbackAudioDevice {
public:
    bool IsOpen() const { return _mix.IsOpen(); }

    std::unique_ptr<AudioVoice> OpenVoice(Asset<AudioClip> clip, double fromSeconds, bool isLoop) override {
        return _mix.OpenVoice(std::move(clip), fromSeconds, isLoop, true);
    }

    void AtOnce(const std::function<void()>& changes) override { _mix.AtOnce(changes); }

    std::vector<float> Listen(double seconds) override {
        std::vector<float> samples(2 * static_cast<size_t>(std::lround(seconds * kRate)));  // Left and right.
        _mix.Render(samples);
        return samples;
    }

private:
    OpenAlMix _mix;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenSpeakers() {
    if (auto speakers = SdlSpeakers::Open()) return speakers;
    Log::Warning("No sound device: playing silently");
    return std::make_unique<NullAudioDevice>();
}

std::unique_ptr<LoopbackAudioDevice> OpenLoopback() {
    auto loopback = std::make_unique<OpenAlLoopback>();
    if (!loopback->IsOpen()) throw std::runtime_error("cannot open a loopback sound device");
    return loopback;
}

}  // namespace hayloft
