/*
 * Checks that a scene is still sound: one function inspects the poses as they are, the other first
 * runs the player until the effects have ended.
 */
#include "play/Health.h"

#include "audio/AudioController.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace hayloft {

void CheckPoses() {
    for (const Transform* transform : World::Get<Scene>().FindAll<Transform>()) {
        // A NaN or an infinity in any term keeps the sum from being finite, so one test covers all
        // nine numbers.
        const Vec3 sum = transform->Position() + transform->Scale() + transform->Angle();
        if (!std::isfinite(sum.x + sum.y + sum.z)) {
            throw StepFailure(fmt::format("the pose of {} is not a number", transform->Object().Path()));
        }
    }
}

void Settle(Player& player) {
    constexpr float kLongestLoop = 60;
    const AudioController::Sounds playing = AudioController::Instance().List_PlaySound();
    // Waiting runs the game, which may change its list of sounds, so the loop walks a copy.
    for (const Ref<PlaySoundClass>& sound : std::vector<Ref<PlaySoundClass>>(playing.begin(), playing.end())) {
        if (!sound || sound->selfAudioType != PlaySoundClass::AUDIO_TYPE::sound) continue;
        player.WaitUntil([&] { return !sound; }, fmt::format("the end of {}", EnumName(sound->selfSoundType)),
                         kLongestLoop);
    }
    CheckPoses();
}

}  // namespace hayloft
