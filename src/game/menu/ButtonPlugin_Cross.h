#pragma once

#include <string>

#include "ui/buttons/ButtonPlugin.h"

namespace hayloft {

struct CrossProm_App;
class SpriteRenderer;

// Shows another app of the publisher on its button, and hides the button when there is none.
class ButtonPlugin_Cross : public ButtonPlugin {
public:
    static void Describe(Type<ButtonPlugin_Cross>& type);

    std::string AppId() const;

protected:
    void Init_Virtual() override;

private:
    Ref<SpriteRenderer> _spriteRenderer;
    // In the list, which lasts for the run.
    CrossProm_App* _app = nullptr;
};

}  // namespace hayloft
