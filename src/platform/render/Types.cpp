/*
 * Registers the component types of rendering; the abstract Renderer is not among them and reaches
 * the registry through its derived types.
 */
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/Blur.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

namespace hayloft {

void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Blur, Camera, LineRenderer, SpriteMask, SpriteRenderer, TextMesh>();
}

}  // namespace hayloft
