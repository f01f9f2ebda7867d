#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace hayloft {

// Plays one clip. Whether it is playing follows the world's real-time clock and never the device.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    const Asset<AudioClip>& Clip() const { return _clip; }
    // Stops what was playing.
    void SetClip(Asset<AudioClip> clip);
    bool IsLoop() const { return _isLoop; }
    void SetLoop(bool isLoop);
    float Volume() const { return _volume; }
    // From 0 to 1. Only the last value of a frame is heard.
    void SetVolume(float volume);
    void SetPlayOnCreate(bool playsOnCreate) { _playsOnCreate = playsOnCreate; }

    // Starts the clip, or goes on after a pause. Does nothing while playing, disabled or without a clip.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return _isPlaying; }
    // Seconds into the clip.
    double Position() const { return _position; }

protected:
    void OnFirstFrame() override;
    void OnDisable() override { Stop(); }

private:
    friend class AudioMixer;

    void Advance(float seconds);

    Asset<AudioClip> _clip;
    bool _isLoop = false;
    float _volume = 1;
    bool _playsOnCreate = true;
    bool _isPlaying = false;
    double _position = 0;
};

}  // namespace hayloft
