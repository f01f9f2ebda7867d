#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/scene/Service.h"

namespace hayloft {

class AudioSource;

// Moves the playing sources along by the world's clock, and at the end of each frame tells the device how they stand.
// A world is silent unless its driver provides a mixer with a device.
class AudioMixer : public Service {
public:
    explicit AudioMixer(std::unique_ptr<AudioDevice> device = std::make_unique<NullAudioDevice>());

    // Gives the world a mixer that plays aloud and, as such a run may last for hours, keeps no list of clips.
    static void ProvideSpeakers(std::unique_ptr<AudioDevice> speakers = OpenSpeakers());

    // The path of every clip that was started, oldest first.
    const std::vector<std::string>& StartedClips() const { return _startedClips; }

    void Step(FramePhase phase) override;

private:
    friend class AudioSource;

    // One uninterrupted stretch of a source's playing.
    struct Channel {
        Ref<AudioSource> source;  // None once the stretch is over.
        std::unique_ptr<AudioVoice> voice;
        bool isSent = false;
        float secondsOver = 0;
    };

    void Attach(AudioSource& source, bool isFromStart);
    void Detach(const AudioSource& source);
    void Send(Channel& channel);

    std::unique_ptr<AudioDevice> _device;
    std::vector<Channel> _channels;
    std::vector<std::string> _startedClips;
    bool _listsClips = true;
};

}  // namespace hayloft
