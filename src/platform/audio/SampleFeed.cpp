/*
 * Turns a clip into stereo stretches, by one of two feeds picked by whether the clip is streamed.
 * The first copies frames out of the clip's memory inside the call that asks for them. The second
 * has a worker thread that decodes into a short queue, from which the caller takes the oldest
 * stretch; the queue and the end flag are shared under one lock, and one condition variable
 * signals both new stretches and new room.
 */
#include "platform/audio/SampleFeed.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/audio/AudioDecoder.h"

namespace hayloft {
namespace {

constexpr size_t kSamplesPerStretch = SampleFeed::kFramesPerStretch * AudioDecoder::kChannels;

// Plays out the samples that the clip holds.
class MemoryFeed final : public SampleFeed {
public:
    // The start is rounded to a whole frame and held between 0 and the clip's length. A start past
    // the end thus gives nothing, or the beginning again if the clip loops.
    MemoryFeed(Asset<AudioClip> clip, double fromSeconds, bool isLoop)
        : _clip(std::move(clip)),
          _frames(_clip->Samples().size() / static_cast<size_t>(_clip->Channels())),
          _frame(std::min(_frames, static_cast<size_t>(std::max(0.0, std::round(fromSeconds * _clip->Rate()))))),
          _isLoop(isLoop) {}

    std::span<const std::int16_t> Next() override {
        const std::int16_t* const samples = _clip->Samples().data();
        const auto channels = static_cast<size_t>(_clip->Channels());
        size_t filled = 0;
        // Without the check on `_frames`, an empty looped clip would never leave this loop.
        while (filled < kFramesPerStretch && _frames > 0) {
            if (_frame == _frames) {
                if (!_isLoop) break;
                _frame = 0;
            }
            // Stops at whichever ends first, the stretch or the clip: a looped clip of 5000 frames
            // gives 5000, then 3192 from its beginning, and the next call goes on at frame 3192.
            const size_t count = std::min(kFramesPerStretch - filled, _frames - _frame);
            for (size_t frame = 0; frame < count; ++frame) {
                const std::int16_t* const from = samples + (_frame + frame) * channels;
                // A mono clip sounds the same in both ears.
                _stretch[2 * (filled + frame)] = from[0];
                _stretch[2 * (filled + frame) + 1] = from[channels - 1];
            }
            filled += count;
            _frame += count;
        }
        return std::span(_stretch).first(filled * AudioDecoder::kChannels);
    }

private:
    Asset<AudioClip> _clip;
    size_t _frames;
    size_t _frame;
    bool _isLoop;
    std::array<std::int16_t, kSamplesPerStretch> _stretch{};
};

// Decodes a compressed clip a few stretches ahead of what is asked for.
class StreamFeed final : public SampleFeed {
public:
    StreamFeed(Asset<AudioClip> clip, double fromSeconds, bool isLoop, bool waitsForDecoding)
        : _clip(std::move(clip)), _decoder(_clip->Bytes()), _isLoop(isLoop), _waitsForDecoding(waitsForDecoding) {
        // Before the worker starts, as the decoder has no lock.
        if (fromSeconds > 0) _decoder.Seek(fromSeconds);
        _worker = std::jthread([this](const std::stop_token& stop) { Decode(stop); });
    }

    std::span<const std::int16_t> Next() override {
        {
            std::unique_lock lock(_lock);
            if (_waitsForDecoding) _changed.wait(lock, [this] { return !_ready.empty() || _isDecoded; });
            if (_ready.empty()) return {};
            // Moved out of the queue, so that the returned samples stay put while the worker adds
            // more.
            _current = std::move(_ready.front());
            _ready.pop_front();
        }
        // Wakes a worker that was waiting for room.
        _changed.notify_all();
        return _current;
    }

private:
    static constexpr size_t kStretchesAhead = 4;

    void Decode(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            std::vector<std::int16_t> stretch = DecodeStretch();
            std::unique_lock lock(_lock);
            if (stretch.empty()) {
                // Also ends the wait in `Next`, which then returns empty once the queue has run
                // out.
                _isDecoded = true;
                _changed.notify_all();
                return;
            }
            _ready.push_back(std::move(stretch));
            _changed.notify_all();
            // Lets go of the lock while it waits. A stop request ends the wait too, so the
            // destructor's join cannot hang on a full queue.
            _changed.wait(lock, stop, [this] { return _ready.size() < kStretchesAhead; });
        }
    }

    std::vector<std::int16_t> DecodeStretch() {
        std::vector<std::int16_t> samples(kSamplesPerStretch);
        size_t count = _decoder.Read(samples);
        while (_isLoop && count < samples.size()) {
            _decoder.Seek(0);
            const size_t more = _decoder.Read(std::span(samples).subspan(count));
            // Nothing even from the beginning: going on would repeat forever.
            if (more == 0) break;
            count += more;
        }
        // A last stretch may be short; the one after it is empty, which `Decode` takes for the
        // end.
        samples.resize(count);
        return samples;
    }

    Asset<AudioClip> _clip;
    AudioDecoder _decoder;  // The worker's alone, once it runs.
    bool _isLoop;
    bool _waitsForDecoding;
    std::vector<std::int16_t> _current;

    std::mutex _lock;
    std::condition_variable_any _changed;
    std::deque<std::vector<std::int16_t>> _ready;
    bool _isDecoded = false;
    // Last, so that it is stopped and joined before the rest goes.
    std::jthread _worker;
};

}  // namespace

std::unique_ptr<SampleFeed> SampleFeed::Of(Asset<AudioClip> clip, double fromSeconds, bool isLoop,
                                           bool waitsForDecoding) {
    if (clip->IsStreamed()) return std::make_unique<StreamFeed>(std::move(clip), fromSeconds, isLoop, waitsForDecoding);
    return std::make_unique<MemoryFeed>(std::move(clip), fromSeconds, isLoop);
}

}  // namespace hayloft
