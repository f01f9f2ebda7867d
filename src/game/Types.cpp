/*
 * Enters the game's main classes, the menu's button plugins and the parts of the level celebration
 * in the registry that the caller passes in.
 */
#include "game/GamePuzzleClass.h"
#include "game/LevelLoading.h"
#include "game/LevelLoading_Progress.h"
#include "game/celebration/LevelComplete_Controller.h"
#include "game/celebration/LevelComplete_Item.h"
#include "game/celebration/LevelComplete_ItemSkin_Flower.h"
#include "game/celebration/LevelComplete_ItemSkin_Vegetable.h"
#include "game/menu/ButtonPlugin_Cross.h"
#include "game/menu/Menu_ButtonPlugin_Jump.h"
#include "game/menu/Menu_General.h"
#include "platform/reflect/TypeRegistry.h"

namespace hayloft {

void RegisterFlowTypes(TypeRegistry& types) {
    types.Add<GameMainClass, GamePuzzleClass, LevelManager, LevelLoading, LevelLoading_Progress>();
    types.Add<Menu_General, Menu_ButtonPlugin_Jump, ButtonPlugin_Cross>();
    // LevelComplete_ItemSkin stands beside its two variants because both name it as their base in
    // Describe.
    types.Add<LevelComplete_Controller, LevelComplete_Item, LevelComplete_ItemSkin, LevelComplete_ItemSkin_Flower,
              LevelComplete_ItemSkin_Vegetable>();
}

}  // namespace hayloft
