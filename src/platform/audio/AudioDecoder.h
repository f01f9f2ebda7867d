#pragma once

#include <sndfile.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hayloft {

// Turns a sound file in memory into stereo samples, a piece at a time. A file that it cannot read is empty.
class AudioDecoder {
public:
    static constexpr int kChannels = 2;

    // The bytes must outlive the decoder.
    explicit AudioDecoder(std::string_view bytes);
    AudioDecoder(const AudioDecoder&) = delete;
    AudioDecoder& operator=(const AudioDecoder&) = delete;
    ~AudioDecoder();

    // Why the file cannot be read; empty when it can.
    const std::string& Failure() const { return _failure; }
    int Rate() const { return _info.samplerate; }
    int Channels() const { return _info.channels; }
    double Length() const;
    // How long the header says that the samples last, where it says so: it is longer than the file holds when the
    // file was cut short.
    std::optional<double> ClaimedLength() const;
    // A file of plain samples costs nothing to read out, unlike a compressed one.
    bool HoldsPlainSamples() const;

    void Seek(double seconds);
    // Returns how many of the interleaved samples it filled: fewer than all only at the end of the sound.
    size_t Read(std::span<std::int16_t> samples);
    // The rest of the file, with the file's own channels.
    std::vector<std::int16_t> ReadAll();

private:
    static sf_count_t SizeOfBytes(void* decoder);
    static sf_count_t SeekInBytes(sf_count_t offset, int whence, void* decoder);
    static sf_count_t ReadBytes(void* into, sf_count_t count, void* decoder);
    static sf_count_t TellInBytes(void* decoder);

    std::string_view _bytes;
    sf_count_t _offset = 0;
    SF_INFO _info{};
    std::string _failure;
    SNDFILE* _file = nullptr;
};

}  // namespace hayloft
