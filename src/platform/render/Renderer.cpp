/*
 * Describes the fields that renderers share, which derived types take in through Base<Renderer> in
 * their own Describe.
 */
#include "platform/render/Renderer.h"

#include "platform/reflect/Type.h"

namespace hayloft {

void Renderer::Describe(Type<Renderer>& type) {
    type.Field("color", &Renderer::_color);
    type.Field("maskInteraction", &Renderer::_maskInteraction);
    type.Field("overBorder", &Renderer::_overBorder);
}

}  // namespace hayloft
