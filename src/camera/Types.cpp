/*
 * Registers the camera components and the parallax components with the registry it is given, so
 * that one call covers both groups.
 */
#include "camera/CameraController.h"
#include "camera/CameraFadeController.h"
#include "camera/CameraScroll.h"
#include "camera/paralax/ParalaxController.h"
#include "camera/paralax/ParalaxLayer.h"
#include "platform/reflect/TypeRegistry.h"

namespace hayloft {

void RegisterCameraTypes(TypeRegistry& types) {
    types.Add<CameraController, CameraFadeController, CameraScroll>();
    types.Add<ParalaxController, ParalaxEnums, ParalaxLayer, ParalaxItem>();
}

}  // namespace hayloft
