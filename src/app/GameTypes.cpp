#include "app/GameTypes.h"

#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/World.h"

// Declares a folder's function, which its Types.cpp defines, and calls it: a new folder is one line here.
#define REGISTER(Folder)                         \
    void Register##Folder##Types(TypeRegistry&); \
    Register##Folder##Types(World::Get<TypeRegistry>())

namespace hayloft {

void RegisterGameTypes() {
    REGISTER(Common);
    REGISTER(Animator);
    REGISTER(Audio);
    REGISTER(Flow);
    REGISTER(Ui);
    REGISTER(Particle);
    REGISTER(Physics);
    REGISTER(Render);
    REGISTER(Skeleton);
    REGISTER(Camera);
    REGISTER(Motion);
    REGISTER(Touch);
    REGISTER(Puzzle);
    REGISTER(SharedScene);
    REGISTER(Bee);
    REGISTER(Chicken);
    REGISTER(Cow);
    REGISTER(Horse);
    REGISTER(Insects);
    REGISTER(Pig);
    REGISTER(Veggies);
    REGISTER(Tractor);
    REGISTER(Scarecrow);
    REGISTER(Sheep);
}

}  // namespace hayloft
