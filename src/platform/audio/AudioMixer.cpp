#include "platform/audio/AudioMixer.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/Time.h"

namespace hayloft {
namespace {

// A voice that is cut off clicks. One that is muted ramps down, so it is kept until the device has done that.
constexpr float kReleaseSeconds = 0.06f;

}  // namespace

AudioMixer::AudioMixer(std::unique_ptr<AudioDevice> device) : _device(std::move(device)) {}

void AudioMixer::ProvideSpeakers(std::unique_ptr<AudioDevice> speakers) {
    AudioMixer& mixer = World::Provide(std::make_unique<AudioMixer>(std::move(speakers)));
    mixer._listsClips = false;
}

void AudioMixer::Step(FramePhase phase) {
    if (phase == FramePhase::Animation) {
        for (Channel& channel : _channels) {
            if (!channel.source) {
                channel.secondsOver += Time::RealDelta();
            } else if (channel.isSent) {
                channel.source->Advance(Time::RealDelta());
            }
        }
    } else if (phase == FramePhase::Audio && !_channels.empty()) {
        std::erase_if(_channels, [](const Channel& channel) {
            return !channel.source && (!channel.voice || channel.secondsOver > kReleaseSeconds);
        });
        _device->AtOnce([this] {
            for (Channel& channel : _channels) Send(channel);
        });
    }
}

void AudioMixer::Attach(AudioSource& source, bool isFromStart) {
    _channels.push_back({.source = &source});
    if (isFromStart && _listsClips) _startedClips.push_back(source.Clip()->Path());
}

void AudioMixer::Detach(const AudioSource& source) {
    for (Channel& channel : _channels) {
        if (channel.source == &source) channel.source = nullptr;
    }
}

void AudioMixer::Send(Channel& channel) {
    const AudioSource* source = channel.source;
    // A short sound that finds no free voice is dropped; a loop keeps asking.
    if (source && !channel.voice && (!channel.isSent || source->IsLoop())) {
        channel.voice = _device->OpenVoice(source->Clip(), source->Position(), source->IsLoop());
        channel.isSent = true;
    }
    if (channel.voice) channel.voice->Update(source ? source->Volume() : 0);
}

}  // namespace hayloft
