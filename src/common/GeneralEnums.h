#pragma once

#include "platform/core/NamedEnum.h"

namespace hayloft {

// Marks the home of the enumerations that the whole game shares.
class GeneralEnums {};

// Which camera a placement or a touch refers to.
NAMED_ENUM(CAMERA_TYPE, Main, Ui, None = 999);

NAMED_ENUM(VISIBLE_STATE, none, show, hide);

// The phase of a show or hide animation.
NAMED_ENUM(ANIMATION_STATE, hide, show_progress, show, hide_progress);

}  // namespace hayloft
