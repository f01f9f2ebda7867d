#include "camera/CameraController.h"
#include "camera/CameraFadeController.h"
#include "platform/reflect/TypeRegistry.h"

namespace hayloft {

void RegisterCameraTypes(TypeRegistry& types) {
    types.Add<CameraController, CameraFadeController>();
}

}  // namespace hayloft
