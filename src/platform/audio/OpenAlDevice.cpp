#include <AL/efx.h>

#include <cmath>
#include <stdexcept>
#include <type_traits>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/OpenAlVoice.h"
#include "platform/core/Log.h"
#include "platform/core/StandardErrorMute.h"

namespace hayloft {
namespace {

// OpenAL Soft behind either kind of device. It takes over `device`; only one can be open at a time.
template <class Interface>
class OpenAlDevice : public Interface {
public:
    OpenAlDevice(ALCdevice* device, std::vector<ALCint> attributes) : _device(device, alcCloseDevice) {
        // The limiter keeps a whole handful of slaps from clipping. No voice goes through an effect, and each send
        // that a voice is ready for costs the mixer memory.
        attributes.insert(attributes.end(), {ALC_FREQUENCY, LoopbackAudioDevice::kRate, ALC_OUTPUT_LIMITER_SOFT,
                                             ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0, 0});
        if (_device) _context = alcCreateContext(device, attributes.data());
        if (_context) alcMakeContextCurrent(_context);
    }

    ~OpenAlDevice() override {
        if (!_context) return;
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
    }

    bool IsOpen() const { return _context != nullptr; }

    std::unique_ptr<AudioVoice> OpenVoice(Asset<AudioClip> clip, double fromSeconds, bool isLoop) override {
        ALuint source = 0;
        alGenSources(1, &source);
        // A loopback mixes only when it is asked to, and hears the same in every run when it waits for the decoding.
        constexpr bool kWaitsForDecoding = std::is_same_v<Interface, LoopbackAudioDevice>;
        if (!source) return nullptr;
        return std::make_unique<OpenAlVoice>(source, std::move(clip), fromSeconds, isLoop, kWaitsForDecoding);
    }

    void AtOnce(const std::function<void()>& changes) override {
        alcSuspendContext(_context);
        changes();
        alcProcessContext(_context);
    }

protected:
    ALCdevice* Handle() const { return _device.get(); }

private:
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> _device;
    ALCcontext* _context = nullptr;
};

class OpenAlLoopback final : public OpenAlDevice<LoopbackAudioDevice> {
public:
    OpenAlLoopback()
        : OpenAlDevice(alcLoopbackOpenDeviceSOFT(nullptr),
                       {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT}) {}

    std::vector<float> Listen(double seconds) override {
        const auto frames = static_cast<ALCsizei>(std::lround(seconds * kRate));
        std::vector<float> samples(static_cast<size_t>(frames) * 2);  // Left and right.
        alcRenderSamplesSOFT(Handle(), samples.data(), frames);
        return samples;
    }
};

ALCdevice* OpenDefaultDevice() {
    const StandardErrorMute mute;
    return alcOpenDevice(nullptr);
}

}  // namespace

std::unique_ptr<AudioDevice> OpenSpeakers() {
    auto speakers = std::make_unique<OpenAlDevice<AudioDevice>>(OpenDefaultDevice(), std::vector<ALCint>());
    if (speakers->IsOpen()) return speakers;
    Log::Warning("No sound device: playing silently");
    return std::make_unique<NullAudioDevice>();
}

std::future<std::unique_ptr<AudioDevice>> OpenSpeakersAside() {
    return std::async(std::launch::async, OpenSpeakers);
}

std::unique_ptr<LoopbackAudioDevice> OpenLoopback() {
    auto loopback = std::make_unique<OpenAlLoopback>();
    if (!loopback->IsOpen()) throw std::runtime_error("cannot open a loopback sound device");
    return loopback;
}

}  // namespace hayloft
