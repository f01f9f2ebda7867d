/*
 * Holds the throw behind following an empty Ref.
 */
#include "platform/core/Ref.h"

#include <stdexcept>

namespace hayloft {

void ThrowMissingTarget() {
    throw std::logic_error("followed a link to nothing");
}

}  // namespace hayloft
