#include "platform/audio/OpenAlVoice.h"

namespace hayloft {

std::unique_ptr<OpenAlVoice> OpenAlVoice::Open(Asset<AudioClip> clip, double fromSeconds, bool isLoop,
                                               bool waitsForDecoding) {
    // An error left over from before would be taken for one of these.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return nullptr;
    Buffers buffers{};
    alGenBuffers(kBuffers, buffers.data());
    if (alGetError() != AL_NO_ERROR) {
        alDeleteSources(1, &source);
        return nullptr;
    }
    return std::make_unique<OpenAlVoice>(source, buffers, std::move(clip), fromSeconds, isLoop, waitsForDecoding);
}

OpenAlVoice::OpenAlVoice(ALuint source, const Buffers& buffers, Asset<AudioClip> clip, double fromSeconds, bool isLoop,
                         bool waitsForDecoding)
    : _source(source),
      _buffers(buffers),
      _rate(clip->Rate()),
      _feed(SampleFeed::Of(std::move(clip), fromSeconds, isLoop, waitsForDecoding)) {
    // Straight to the speakers, at the level it was baked at, and through the best resampler if it needs one.
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcei(_source, AL_SOURCE_RESAMPLER_SOFT, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1);
    _free.assign(_buffers.rbegin(), _buffers.rend());
    Fill();
}

OpenAlVoice::~OpenAlVoice() {
    alDeleteSources(1, &_source);
    alDeleteBuffers(kBuffers, _buffers.data());
}

void OpenAlVoice::Update(float volume) {
    alSourcef(_source, AL_GAIN, volume);
    // Asked first: a source that ran dry only after the count below would replay its old buffers.
    const bool isPlaying = Ask(AL_SOURCE_STATE) == AL_PLAYING;
    for (ALint played = Ask(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(_source, 1, &buffer);
        _free.push_back(buffer);
    }
    Fill();
    // The first start, and the one after a rest of the game that was longer than the queue.
    if (!isPlaying && Ask(AL_BUFFERS_QUEUED) > 0) alSourcePlay(_source);
}

void OpenAlVoice::Fill() {
    while (!_free.empty()) {
        const std::span<const std::int16_t> samples = _feed->Next();
        if (samples.empty()) return;
        const auto bytes = static_cast<ALsizei>(samples.size_bytes());
        alBufferData(_free.back(), AL_FORMAT_STEREO16, samples.data(), bytes, _rate);
        alSourceQueueBuffers(_source, 1, &_free.back());
        _free.pop_back();
    }
}

ALint OpenAlVoice::Ask(ALenum property) const {
    ALint value = 0;
    alGetSourcei(_source, property, &value);
    return value;
}

}  // namespace hayloft
