#include "motion/ObjectSize.h"
#include "platform/reflect/TypeRegistry.h"

namespace hayloft {

void RegisterMotionTypes(TypeRegistry& types) {
    types.Add<ObjectSize>();
}

}  // namespace hayloft
