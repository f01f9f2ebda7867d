#include "platform/audio/OpenAlSpeakers.h"

#include <vector>

namespace hayloft {

std::unique_ptr<OpenAlSpeakers> OpenAlSpeakers::Open(ALCdevice* output) {
    if (!output) return nullptr;
    // The output mixes once a stretch of the queue, so that it never waits for more than one.
    const std::vector<ALCint> attributes = OpenAlMix::Attributes({ALC_REFRESH, OpenAlMix::kRate / kFramesPerBuffer});
    ALCcontext* context = alcCreateContext(output, attributes.data());
    if (!context) {
        alcCloseDevice(output);
        return nullptr;
    }
    auto speakers = std::make_unique<OpenAlSpeakers>(output, context);
    if (!speakers->_mix.IsOpen()) return nullptr;
    speakers->_feeder =
        std::jthread([speakers = speakers.get()](const std::stop_token& stop) { speakers->Feed(stop); });
    return speakers;
}

OpenAlSpeakers::OpenAlSpeakers(ALCdevice* output, ALCcontext* context) : _output(output), _context(context) {}

OpenAlSpeakers::~OpenAlSpeakers() {
    if (_feeder.joinable()) {
        _feeder.request_stop();
        _feeder.join();
    }
    alcDestroyContext(_context);
    alcCloseDevice(_output);
}

std::unique_ptr<AudioVoice> OpenAlSpeakers::OpenVoice(Asset<AudioClip> clip, double fromSeconds, bool isLoop) {
    return _mix.OpenVoice(std::move(clip), fromSeconds, isLoop, false);
}

// The output's context is this thread's alone, while the game's voices keep to the mix's.
void OpenAlSpeakers::Feed(const std::stop_token& stop) {
    alcSetThreadContext(_context);
    ALuint source = 0;
    alGenSources(1, &source);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    std::array<ALuint, kBuffers> buffers{};
    alGenBuffers(kBuffers, buffers.data());
    std::vector<ALuint> spare(buffers.begin(), buffers.end());
    std::vector<float> stretch(2 * kFramesPerBuffer);

    while (!stop.stop_requested()) {
        ALint played = 0;
        alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
        for (; played > 0; --played) {
            spare.push_back(0);
            alSourceUnqueueBuffers(source, 1, &spare.back());
        }
        for (; !spare.empty(); spare.pop_back()) {
            _mix.Render(stretch);
            alBufferData(spare.back(), AL_FORMAT_STEREO_FLOAT32, stretch.data(),
                         static_cast<ALsizei>(stretch.size() * sizeof(float)), OpenAlMix::kRate);
            alSourceQueueBuffers(source, 1, &spare.back());
        }
        ALint state = 0;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        // At the start, and after the machine kept this thread from running for longer than the queue lasts.
        if (state != AL_PLAYING) alSourcePlay(source);
        std::this_thread::sleep_for(kLookEvery);
    }

    alDeleteSources(1, &source);
    alDeleteBuffers(kBuffers, buffers.data());
    alcSetThreadContext(nullptr);
}

}  // namespace hayloft
