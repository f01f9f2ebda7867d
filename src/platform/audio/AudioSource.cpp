/*
 * Tracks how far a clip has played by adding up the time that the mixer passes to Advance. Play
 * attaches the source to the mixer and Pause detaches it but keeps the position, while Stop also
 * returns it to zero. A zero position is what tells the mixer that a clip starts afresh.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioMixer.h"
#include "platform/reflect/Type.h"
#include "platform/scene/World.h"

namespace hayloft {

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::_clip);
    type.Field("loop", &AudioSource::_isLoop);
    type.Field("volume", &AudioSource::_volume);
    type.Field("playOnCreate", &AudioSource::_playsOnCreate);
}

void AudioSource::SetClip(Asset<AudioClip> clip) {
    // Comes first, as the position belongs to the old clip.
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetLoop(bool isLoop) {
    if (std::exchange(_isLoop, isLoop) == isLoop || !_isPlaying) return;
    // The voice has decoded ahead under the old setting, so a new one takes over.
    Pause();
    Play();
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::Play() {
    if (_isPlaying || !_clip || !IsLive()) return;
    _isPlaying = true;
    World::Get<AudioMixer>().Attach(*this, _position == 0);
}

void AudioSource::Pause() {
    if (std::exchange(_isPlaying, false)) World::Get<AudioMixer>().Detach(*this);
}

void AudioSource::Stop() {
    Pause();
    _position = 0;
}

void AudioSource::OnFirstFrame() {
    if (_playsOnCreate) Play();
}

void AudioSource::Advance(float seconds) {
    _position += seconds;
    if (_isLoop) {
        // Keeps the overshoot: in a 2 s clip, 1.9 s plus 0.3 s gives 0.2 s.
        _position = std::fmod(_position, _clip->Length());
    } else if (_position >= _clip->Length()) {
        Stop();
    }
}

}  // namespace hayloft
