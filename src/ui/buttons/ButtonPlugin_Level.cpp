/*
 * Registers the button's level as a reflected field on top of the base plug-in's.
 */
#include "ui/buttons/ButtonPlugin_Level.h"

#include "platform/reflect/Type.h"

namespace hayloft {

void ButtonPlugin_Level::Describe(Type<ButtonPlugin_Level>& type) {
    type.Base<ButtonPlugin>();
    type.Field("_levelType", &ButtonPlugin_Level::_levelType);
}

}  // namespace hayloft
