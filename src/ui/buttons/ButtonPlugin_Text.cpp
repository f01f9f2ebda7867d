/*
 * Sets the texts of a button's meshes, picked by index or by object name.
 */
#include "ui/buttons/ButtonPlugin_Text.h"

#include "platform/reflect/Type.h"

namespace hayloft {

void ButtonPlugin_Text::Describe(Type<ButtonPlugin_Text>& type) {
    type.Base<ButtonPlugin>();
    type.Field("_textMeshes", &ButtonPlugin_Text::_textMeshes);
}

void ButtonPlugin_Text::SetText(int id, const std::string& text) {
    // An index out of range is ignored, so a button without texts accepts SetText(text) too.
    if (id >= 0 && id < std::ssize(_textMeshes)) _textMeshes[id]->SetText(text);
}

void ButtonPlugin_Text::SetText(const std::string& objectName, const std::string& text) {
    // No early exit: meshes that share the name all change.
    for (const Ref<TextMesh>& mesh : _textMeshes) {
        if (mesh->Object().Name() == objectName) mesh->SetText(text);
    }
}

}  // namespace hayloft
