/*
 * Registers the two pictures that press and release swap in, and the renderer, Required because
 * those callbacks use it without a test.
 */
#include "ui/buttons/ButtonPlugin_TouchImg.h"

#include "platform/reflect/Type.h"

namespace hayloft {

void ButtonPlugin_TouchImg::Describe(Type<ButtonPlugin_TouchImg>& type) {
    type.Base<ButtonPlugin>();
    type.Field("_skinSR", &ButtonPlugin_TouchImg::_skinSR).OrOwn().Required();
    type.Field("_spriteUp", &ButtonPlugin_TouchImg::_spriteUp);
    type.Field("_spriteDown", &ButtonPlugin_TouchImg::_spriteDown);
}

}  // namespace hayloft
