#pragma once

#include "common/LevelType.h"
#include "ui/buttons/ButtonPlugin.h"

namespace hayloft {

// Says which level a button of the menu starts.
class ButtonPlugin_Level : public ButtonPlugin {
public:
    static void Describe(Type<ButtonPlugin_Level>& type);

    LEVEL_TYPE LevelType() const { return _levelType; }

private:
    LEVEL_TYPE _levelType = LEVEL_TYPE::EXIT;
};

}  // namespace hayloft
