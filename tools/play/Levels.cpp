/*
 * Tells which level is on show and moves the player on from one to the next. The waits run the
 * game until a condition on the live scene holds, so the answers are read afresh from it.
 */
#include "play/Levels.h"

#include "camera/CameraFadeController.h"
#include "game/ConfigGames.h"
#include "game/GameMainClass.h"
#include "platform/scene/Scene.h"
#include "ui/buttons/ButtonGeneral.h"

namespace hayloft {

const ButtonGeneral* ShownNextButton() {
    for (const ButtonGeneral* button : World::Get<Scene>().FindAll<ButtonGeneral>()) {
        const bool isShown = button->IsLive() && button->AnimationState() == ANIMATION_STATE::show;
        if (isShown && button->ButtonType() == BUTTONS_TYPE::Next) return button;
    }
    return nullptr;
}

LEVEL_TYPE CurrentLevel() {
    const GameMainClass* screen = GameMainClass::instance;
    // A missing screen and one that is no longer live both count as EXIT.
    return screen && screen->IsLive() ? screen->LevelCur() : LEVEL_TYPE::EXIT;
}

void WaitForLevel(Player& player, LEVEL_TYPE level) {
    player.WaitUntil([level] { return CurrentLevel() == level && CameraFadeController::instance->Alpha() == 0; },
                     fmt::format("the level {}", EnumName(level)));
}

void GoToNextLevel(Player& player) {
    player.WaitUntil([] { return ShownNextButton() != nullptr; }, "the Next button");
    // Worked out before the tap, since CurrentLevel changes once the game moves on.
    const LEVEL_TYPE next = ConfigGames::GetLevelNext(CurrentLevel());
    player.Tap(ShownNextButton()->GetTransform().Position());
    WaitForLevel(player, next);
}

}  // namespace hayloft
