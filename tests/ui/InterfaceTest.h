#pragma once

#include "support/StageTest.h"
#include "ui/buttons/ButtonsController.h"

namespace hayloft {

// The shipped bar, popups and hint on a stage, with the bar shown and its clicks recorded.
class InterfaceTest : public StageTest {
protected:
    InterfaceTest() {
        UseBundle("interface");
        Build(R"({"base": "interface/interface"})");
        Bar().OnButtonsController_Click = [this](ButtonGeneral* button) { clicks.push_back(button->ButtonType()); };
        Bar().Init();
        Bar().Show(nullptr);
        Run(1);
    }

    ButtonsController& Bar() { return Find<ButtonsController>("Buttons"); }
    Vec2 PlaceOf(std::string_view path) { return Find(path).GetTransform().Position(); }

    std::vector<BUTTONS_TYPE> clicks;
};

}  // namespace hayloft
