#pragma once

#include "platform/render/TextMesh.h"
#include "ui/buttons/ButtonPlugin.h"

namespace hayloft {

// The texts on a button, by their index or by the names of their objects.
class ButtonPlugin_Text : public ButtonPlugin {
public:
    static void Describe(Type<ButtonPlugin_Text>& type);

    void SetText(const std::string& text) { SetText(0, text); }
    void SetText(int id, const std::string& text);
    void SetText(const std::string& objectName, const std::string& text);

private:
    std::vector<Ref<TextMesh>> _textMeshes;
};

}  // namespace hayloft
