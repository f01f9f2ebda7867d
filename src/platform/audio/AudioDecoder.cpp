/*
 * Lets libsndfile decode a sound file straight from memory, through four callbacks that share one
 * view of the bytes and one offset into them. A file that fails to open, or has too many channels,
 * leaves a null handle and a reason; after that, reads and lengths come back empty and seeking
 * does nothing. Read and ReadAll both go on from where the handle stands, so ReadAll gives the
 * whole sound only on a fresh decoder.
 */
#include "platform/audio/AudioDecoder.h"

#include <fmt/format.h>

#include <algorithm>
#include <mutex>
#include <utility>

namespace hayloft {

AudioDecoder::AudioDecoder(std::string_view bytes) : _bytes(bytes) {
    // The library copies this table, but its callbacks get the decoder's address, so the decoder
    // must stay where it is.
    SF_VIRTUAL_IO access{.get_filelen = SizeOfBytes, .seek = SeekInBytes, .read = ReadBytes, .tell = TellInBytes};
    {
        // A file that fails to open leaves no handle to ask why, only the library's words for the last such file in
        // the whole program. Clips are opened on several threads at once, so the two steps are taken together.
        static std::mutex opening;
        const std::scoped_lock lock(opening);
        _file = sf_open_virtual(&access, SFM_READ, &_info, this);
        if (!_file) _failure = fmt::format("it cannot be read: {}", sf_strerror(nullptr));
    }
    // Read counts two samples to a frame, so a third channel would overrun the caller's span.
    if (_file && _info.channels > kChannels) {
        sf_close(std::exchange(_file, nullptr));
        _failure = fmt::format("it has {} channels, where a sound has one or two", _info.channels);
    }
}

AudioDecoder::~AudioDecoder() {
    if (_file) sf_close(_file);
}

double AudioDecoder::Length() const {
    return _file ? static_cast<double>(_info.frames) / _info.samplerate : 0;
}

std::optional<double> AudioDecoder::ClaimedLength() const {
    static constexpr std::pair<int, int> kBytesPerSample[] = {
        {SF_FORMAT_PCM_S8, 1}, {SF_FORMAT_PCM_U8, 1}, {SF_FORMAT_PCM_16, 2}, {SF_FORMAT_PCM_24, 3},
        {SF_FORMAT_PCM_32, 4}, {SF_FORMAT_FLOAT, 4},  {SF_FORMAT_DOUBLE, 8}};
    const auto* const size =
        std::ranges::find(kBytesPerSample, _info.format & SF_FORMAT_SUBMASK, &std::pair<int, int>::first);
    // A format outside the table has no fixed size per sample here, so its chunk size tells no
    // length.
    if (!_file || size == std::end(kBytesPerSample)) return std::nullopt;
    SF_CHUNK_INFO data{.id = "data", .id_size = 4};
    SF_CHUNK_ITERATOR* const chunk = sf_get_chunk_iterator(_file, &data);
    if (!chunk || sf_get_chunk_size(chunk, &data) != SF_ERR_NO_ERROR) return std::nullopt;
    // For example, 176400 bytes of 16-bit stereo at 44100 Hz are 44100 frames of 4 bytes, which
    // last 1 s.
    return static_cast<double>(data.datalen) / (size->second * _info.channels) / _info.samplerate;
}

bool AudioDecoder::HoldsPlainSamples() const {
    return _file && (_info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_WAV;
}

void AudioDecoder::Seek(double seconds) {
    if (_file) sf_seek(_file, static_cast<sf_count_t>(seconds * _info.samplerate), SEEK_SET);
}

size_t AudioDecoder::Read(std::span<std::int16_t> samples) {
    if (!_file) return 0;
    const auto frames = static_cast<size_t>(sf_readf_short(_file, samples.data(), std::ssize(samples) / kChannels));
    // Mono frames fill only the front half of the span: a, b becomes a, a, b, b.
    if (_info.channels == 1) {
        // Backwards, so that no sample is overwritten before it has been doubled.
        for (size_t i = frames; i-- > 0;) samples[2 * i] = samples[2 * i + 1] = samples[i];
    }
    return frames * kChannels;
}

std::vector<std::int16_t> AudioDecoder::ReadAll() {
    if (!_file) return {};
    std::vector<std::int16_t> samples(static_cast<size_t>(_info.frames * _info.channels));
    const sf_count_t frames = sf_readf_short(_file, samples.data(), _info.frames);
    samples.resize(static_cast<size_t>(std::max<sf_count_t>(frames, 0) * _info.channels));
    return samples;
}

sf_count_t AudioDecoder::SizeOfBytes(void* decoder) {
    return std::ssize(static_cast<AudioDecoder*>(decoder)->_bytes);
}

sf_count_t AudioDecoder::SeekInBytes(sf_count_t offset, int whence, void* decoder) {
    const sf_count_t size = SizeOfBytes(decoder);
    sf_count_t& current = static_cast<AudioDecoder*>(decoder)->_offset;
    const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? current : size;
    // Stays between 0 and the size: from 90 of 100 bytes, a step of 20 stops at 100. ReadBytes
    // relies on this, as the view's copy throws when it starts past the end.
    return current = origin + std::clamp(offset, -origin, size - origin);
}

sf_count_t AudioDecoder::ReadBytes(void* into, sf_count_t count, void* decoder) {
    AudioDecoder& self = *static_cast<AudioDecoder*>(decoder);
    const auto copied = static_cast<sf_count_t>(self._bytes.copy(static_cast<char*>(into), count, self._offset));
    self._offset += copied;
    return copied;
}

sf_count_t AudioDecoder::TellInBytes(void* decoder) {
    return static_cast<AudioDecoder*>(decoder)->_offset;
}

}  // namespace hayloft
