/*
 * Remembers the bee given last, and sends it on only when it is not moving.
 */
#include "scenes/bee/Bee_Host.h"

#include "scenes/bee/Bee_Bee.h"

namespace hayloft {

void Bee_Host::SetBee(Bee_Bee* bee) {
    _bee = bee;
}

void Bee_Host::SendBeeOn() {
    if (_bee && !_bee->IsMove()) _bee->SendMoveComplete();
}

}  // namespace hayloft
