#pragma once

#include "platform/core/NamedEnum.h"

namespace hayloft {

// What a button does. The screen or the popup that holds it acts on this.
NAMED_ENUM(BUTTONS_TYPE, NONE, Play, Exit = 10, Sound, Apps, Email, Rate, Back, Next, Level = 20, Cross = 500,
           Popup_Ok = 1000, Popup_Cancel, Popup_Remind, Popup_Close, Popup_Num0, Popup_Num1, Popup_Num2, Popup_Num3,
           Popup_Num4, Popup_Num5, Popup_Num6, Popup_Num7, Popup_Num8, Popup_Num9);

}  // namespace hayloft
