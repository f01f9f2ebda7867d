/*
 * Gives a plug-in its button before Init_Virtual runs, so that an override can already use it.
 */
#include "ui/buttons/ButtonPlugin.h"

#include "platform/reflect/Type.h"
#include "ui/buttons/ButtonGeneral.h"

namespace hayloft {

void ButtonPlugin::Describe(Type<ButtonPlugin>& type) {
    type.Field("_isEnable", &ButtonPlugin::_isEnable);
}

void ButtonPlugin::Init(ButtonGeneral* button) {
    _buttonGeneral = button;
    Init_Virtual();
}

}  // namespace hayloft
