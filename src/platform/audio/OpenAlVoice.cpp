#include "platform/audio/OpenAlVoice.h"

namespace hayloft {

OpenAlVoice::OpenAlVoice(ALuint source, Asset<AudioClip> clip, double fromSeconds, bool isLoop)
    : _source(source), _clip(std::move(clip)), _decoder(_clip->Bytes()), _isLoop(isLoop) {
    // Straight to the speakers, at the level it was baked at, and through the best resampler if it needs one.
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcei(_source, AL_SOURCE_RESAMPLER_SOFT, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1);
    if (fromSeconds > 0) _decoder.Seek(fromSeconds);
    alGenBuffers(kBuffers, _buffers.data());
    for (const ALuint buffer : _buffers) Enqueue(buffer);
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
        Enqueue(buffer);
    }
    // The first start, and the one after a rest of the game that was longer than the queue.
    if (!isPlaying && Ask(AL_BUFFERS_QUEUED) > 0) alSourcePlay(_source);
}

void OpenAlVoice::Enqueue(ALuint buffer) {
    std::array<std::int16_t, kFramesPerBuffer * AudioDecoder::kChannels> samples;
    size_t count = _decoder.Read(samples);
    while (_isLoop && count < samples.size()) {
        _decoder.Seek(0);
        const size_t more = _decoder.Read(std::span(samples).subspan(count));
        if (more == 0) break;
        count += more;
    }
    if (count == 0) return;
    const auto bytes = static_cast<ALsizei>(count * sizeof(std::int16_t));
    alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), bytes, _decoder.Rate());
    alSourceQueueBuffers(_source, 1, &buffer);
}

ALint OpenAlVoice::Ask(ALenum property) const {
    ALint value = 0;
    alGetSourcei(_source, property, &value);
    return value;
}

}  // namespace hayloft
