#include "platform/audio/OpenAlMix.h"

#include <cstdlib>

#include <vector>

#include "platform/audio/OpenAlVoice.h"

namespace hayloft {

namespace {

// OpenAL starts its own outputs at its first call, whatever is asked of it, and the one for a sound server waits for
// that server's answer for ever. The mix only ever goes into memory, so it starts none of them; this must be done
// before the first call.
ALCdevice* OpenInMemory() {
    static const bool isOnlyInMemory = setenv("ALSOFT_DRIVERS", "null", 1) == 0;
    return isOnlyInMemory ? alcLoopbackOpenDeviceSOFT(nullptr) : nullptr;
}

}  // namespace

OpenAlMix::OpenAlMix() : _device(OpenInMemory(), alcCloseDevice) {
    // Floats, so that what goes over full scale reaches the limiter whole; neither OpenAL's limiter, which would only
    // let the mix touch full scale, nor its effects, as no voice goes through one and each send that a voice is ready
    // for costs memory.
    const std::vector<ALCint> attributes({ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                          ALC_FLOAT_SOFT, ALC_FREQUENCY, kRate, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
                                          ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0, 0});
    if (_device) _context = alcCreateContext(_device.get(), attributes.data());
    if (_context) alcMakeContextCurrent(_context);
}

OpenAlMix::~OpenAlMix() {
    if (!_context) return;
    if (alcGetThreadContext() == _context) alcSetThreadContext(nullptr);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
}

std::unique_ptr<AudioVoice> OpenAlMix::OpenVoice(Asset<AudioClip> clip, double fromSeconds, bool isLoop,
                                                 bool waitsForDecoding) {
    Attend();
    return OpenAlVoice::Open(std::move(clip), fromSeconds, isLoop, waitsForDecoding);
}

void OpenAlMix::AtOnce(const std::function<void()>& changes) {
    Attend();
    alcSuspendContext(_context);
    changes();
    alcProcessContext(_context);
}

// OpenAL finds the program's current context under a lock that the mixing also takes, and a thread's own context
// without one. The thread that changes the voices makes it its own, so that it never keeps the output waiting there.
void OpenAlMix::Attend() const {
    if (alcGetThreadContext() != _context) alcSetThreadContext(_context);
}

void OpenAlMix::Render(std::span<float> samples) {
    alcRenderSamplesSOFT(_device.get(), samples.data(), static_cast<ALCsizei>(samples.size() / 2));
    _limiter.Process(samples);
}

}  // namespace hayloft
