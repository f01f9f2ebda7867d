/*
 * The touch, show and hide callbacks use _jellyExt without a null test, so it is registered as
 * Required.
 */
#include "ui/buttons/ButtonPlugin_Notification.h"

#include "platform/reflect/Type.h"

namespace hayloft {

void ButtonPlugin_Notification::Describe(Type<ButtonPlugin_Notification>& type) {
    type.Base<ButtonPlugin>();
    type.Field("_jellyExt", &ButtonPlugin_Notification::_jellyExt).OrOwn().Required();
}

}  // namespace hayloft
