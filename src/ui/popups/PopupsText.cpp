/*
 * Looks the key up and writes the result to the mesh; with an empty key the mesh keeps the text it
 * has.
 */
#include "ui/popups/PopupsText.h"

#include "game/Localization.h"
#include "platform/reflect/Type.h"

namespace hayloft {

void PopupsText::Describe(Type<PopupsText>& type) {
    type.Field("_textMesh", &PopupsText::_textMesh).OrOwn();
    type.Field("_localKey", &PopupsText::_localKey);
}

void PopupsText::Refresh() {
    if (_textMesh && !_localKey.empty()) _textMesh->SetText(Localization::getLocalizedString(_localKey, true));
}

}  // namespace hayloft
