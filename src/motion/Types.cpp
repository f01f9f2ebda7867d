
/*
 * Enters the motion components in the type registry, family by family. The list is kept by hand: a
 * new component is added by including its header and naming it in one of the calls.
 */
#include "motion/ExtPaticleSystem.h"
#include "motion/ObjectAnimation.h"
#include "motion/ObjectAnimation_EngineAlpha.h"
#include "motion/ObjectAnimation_EnginePosition.h"
#include "motion/ObjectAnimation_EngineRotation.h"
#include "motion/ObjectAnimation_EngineScale.h"
#include "motion/ObjectAnimator.h"
#include "motion/ObjectSize.h"
#include "motion/ObjectTransformer.h"
#include "motion/Object_Falling.h"
#include "motion/Object_Jelly.h"
#include "motion/Object_JellyExt.h"
#include "motion/Object_UpdaterValue.h"
#include "motion/Shakes.h"
#include "motion/SpriteAnimation.h"
#include "platform/reflect/TypeRegistry.h"

namespace hayloft {

void RegisterMotionTypes(TypeRegistry& types) {
    types.Add<ObjectSize, ObjectPosition>();
    types.Add<ObjectAnimation, ObjectAnimation_EngineAlpha, ObjectAnimation_EnginePosition,
              ObjectAnimation_EngineRotation, ObjectAnimation_EngineScale>();
    types.Add<ObjectTransformer, ObjectTransformer_Position, ObjectTransformer_Rotation, ObjectTransformer_Scale,
              ObjectTransformer_Sprite>();
    types.Add<ObjectAnimator, ObjectAnimator_Path, ObjectAnimator_Point>();
    // Shake_Main is left out: its own step handler name is empty and it moves nothing. The three
    // shakes name it as their base in Describe.
    types.Add<Shake_Position, Shake_Rotation, Shake_Scale, Object_Jelly, Object_JellyExt>();
    types.Add<Object_Falling, Object_UpdaterValue, SpriteAnimation, ExtPaticleSystem>();
}

}  // namespace hayloft
