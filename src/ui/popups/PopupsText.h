#pragma once

#include "platform/render/TextMesh.h"

namespace hayloft {

// Fills a text mesh with the text of a key, in the device's language.
class PopupsText : public Component {
public:
    static void Describe(Type<PopupsText>& type);

    void Refresh();

private:
    Ref<TextMesh> _textMesh;
    std::string _localKey;
};

}  // namespace hayloft
