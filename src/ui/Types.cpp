/*
 * Adds the components of the interface to the type registry, grouped as buttons, button plug-ins,
 * popups and the tutorial. Several of them have no include of their own here and arrive through
 * the headers of related types.
 */
#include "platform/reflect/TypeRegistry.h"
#include "ui/buttons/ButtonPlugin_Anim.h"
#include "ui/buttons/ButtonPlugin_Idle.h"
#include "ui/buttons/ButtonPlugin_Level.h"
#include "ui/buttons/ButtonPlugin_Notification.h"
#include "ui/buttons/ButtonPlugin_Skin.h"
#include "ui/buttons/ButtonPlugin_Sound.h"
#include "ui/buttons/ButtonPlugin_Text.h"
#include "ui/buttons/ButtonPlugin_Touch.h"
#include "ui/buttons/ButtonPlugin_TouchImg.h"
#include "ui/buttons/ButtonsController.h"
#include "ui/popups/Popup_Parentlock.h"
#include "ui/popups/PopupsController.h"
#include "ui/popups/PopupsText.h"
#include "ui/tutorial/TutorialController.h"

namespace hayloft {

void RegisterUiTypes(TypeRegistry& types) {
    // ButtonPlugin is listed besides its kinds because a kind can name it as its base, as
    // ButtonPlugin_Anim does in its Describe.
    types.Add<ButtonGeneral, ButtonsController, ButtonPlugin>();
    types.Add<ButtonPlugin_Anim, ButtonPlugin_Idle, ButtonPlugin_Level, ButtonPlugin_Notification, ButtonPlugin_Skin,
              ButtonPlugin_Sound, ButtonPlugin_Text, ButtonPlugin_Touch, ButtonPlugin_TouchImg>();
    // The popups share one call with their controller and their texts.
    types.Add<PopupsController, PopupsText, Popup_Main, Popup_Exit, Popup_Rate, Popup_Parentlock>();
    types.Add<TutorialController, TutorialController_Info, TutorialController_InfoDrag, TutorialController_InfoMove,
              TutorialController_InfoRotation, TutorialController_InfoTouch>();
    // The fingers of the tutorial are separate types from the infos above.
    types.Add<TutorialFinger, TutorialFinger_MoveMain, TutorialFinger_MoveDrag, TutorialFinger_MoveRotation,
              TutorialFinger_MoveTouch>();
}

}  // namespace hayloft
