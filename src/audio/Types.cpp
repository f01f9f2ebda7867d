/*
 * Adds the clip collector, the audio controller and the audio source to the given registry.
 */
#include "audio/AudioClipCollector.h"
#include "audio/AudioController.h"
#include "platform/audio/AudioSource.h"
#include "platform/reflect/TypeRegistry.h"

namespace hayloft {

void RegisterAudioTypes(TypeRegistry& types) {
    types.Add<AudioClipCollector, AudioController, AudioSource>();
}

}  // namespace hayloft
