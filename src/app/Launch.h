#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace hayloft {

// The screen that holds the services and stays for the whole run.
inline const std::string kStartScene = "start";

// Loads the template of a screen's folder from its bundle, still inactive. None, after an error line, when it cannot.
SceneObject* LoadScreenTemplate(const std::string& screen);

}  // namespace hayloft
